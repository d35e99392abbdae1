#!/usr/bin/python3
"""The build holds every caller to an operation's answer: an outcome type of the rules, dropped by a new operation that
nobody marked, stops it, as do the answers that the rules mark one by one; a reason for passing over an answer that is
not one of the known words stops it too. Each case is compiled alone, beside its twin that reads the answer and builds.
Usage: answers_build.py COMPILER SOURCE_ROOT"""

import concurrent.futures
import pathlib
import re
import subprocess
import sys
import tempfile

DROPPED = re.compile(r"ignoring return value")
# A few compilers at a time, beside the other tests.
JOBS = 3
UNKNOWN_WORD = re.compile(r"reasonIsNotOneOfTheAnswersWords|is not a constant expression")

# Outcome types: an enumeration with NotSaved among its values, or a type that carries one as a member.
SCOPE = re.compile(r"\b(namespace|class|struct|enum(?:\s+class)?)\s+(?:\[\[nodiscard\]\]\s*)?(\w+)[^;{()]*\{")
MEMBER = re.compile(r"^\s*(\w+)\s+\w+\s*(?:=[^;]*)?;", re.M)


def without_comments(text):
    return re.sub(r"//[^\n]*|/\*.*?\*/", "", text, flags=re.S)


def body_end(text, start):
    """The index of the brace that closes the one opened just before `start`."""
    depth = 1
    for index in range(start, len(text)):
        depth += {"{": 1, "}": -1}.get(text[index], 0)
        if depth == 0:
            return index
    return len(text)


def outcome_types(header):
    """The qualified names of the header's outcome types."""
    text = without_comments(header.read_text())
    found = []

    def scan(start, end, scope, outcomes):
        position = start
        while match := SCOPE.search(text, position, end):
            kind, name = match.group(1), match.group(2)
            close = body_end(text, match.end())
            body = text[match.end():close]
            qualified = "::".join(scope + [name])
            if kind.startswith("enum"):
                if re.search(r"\bNotSaved\b", body):
                    outcomes.add(name)
                    found.append(qualified)
            else:
                inner = set(outcomes)
                scan(match.end(), close, scope + [name], inner)
                if kind != "namespace" and any(member in inner for member in MEMBER.findall(body)):
                    found.append(qualified)
                outcomes |= inner if kind == "namespace" else set()
            position = close + 1

    scan(0, len(text), [], set())
    return found


def compiles(compiler, root, source):
    with tempfile.NamedTemporaryFile("w", suffix=".cpp") as file:
        file.write(source)
        file.flush()
        done = subprocess.run([compiler, "-std=c++20", "-fsyntax-only", "-Wall", "-Werror", f"-I{root}/Classes",
                               f"-I{root}", file.name],
                              capture_output=True, text=True)
        return done.returncode == 0, done.stderr


def main(compiler, root):
    root = pathlib.Path(root)
    # (what, header, the caller's parameters, declarations, the call)
    cases = []
    for header in sorted((root / "Classes").rglob("*.h")):
        include = str(header.relative_to(root / "Classes"))
        for name in outcome_types(header):
            cases.append((f"a new operation answering {name} ({include})", include, "", f"{name} aNewOperation();",
                          "aNewOperation()"))
    outcome_cases = len(cases)
    cases += [
        ("shop_trade::sell", "managers/shops/ShopTrade.h", "GoodsData* goods", "",
         "shop_trade::sell(ShopCounter::Camp, goods, 1)"),
        ("shop_trade::sellWhole", "managers/shops/ShopTrade.h", "const GoodsList& goods", "",
         "shop_trade::sellWhole(ShopCounter::Camp, goods)"),
        ("potion_counter::drink", "managers/shops/PotionCounter.h", "const GoodsData& potion", "",
         "potion_counter::drink(potion)"),
        ("FashionManager::markOwnedAndWorn", "managers/looks/FashionManager.h", "FashionManager& looks", "",
         "looks.markOwnedAndWorn()"),
        ("the bag's add through the roles", "roles/RoleBag.h", "RoleBag& bag, GoodsData* goods", "", "bag.add(goods)"),
        ("the bag's use through the roles", "roles/RoleBag.h", "RoleBag& bag, GoodsData* goods", "",
         "bag.use(goods, 1)"),
        ("the bag's destruction through the roles", "roles/RoleBag.h", "RoleBag& bag, GoodsData* goods", "",
         "bag.destroy(goods)"),
        ("the hero's add to the bag", "roles/hero/Hero.h", "GoodsData* goods", "", "Hero::addEquipmenOrItem(goods)"),
        ("a paid play of the slot machine", "managers/casino/OneArmBanditManager.h", "OneArmBanditManager& machine",
         "", "machine.playPaid(1)"),
        ("a play of the slot machine for its coins", "managers/casino/OneArmBanditManager.h",
         "OneArmBanditManager& machine", "", "machine.playWithCoins(1)"),
    ]

    failures = []

    def check(what, include, parameters, declarations, read, dropped, stop):
        source = f'#include "{include}"\n{declarations}\nvoid caller({parameters}) {{ BODY }}\n'
        built, said = compiles(compiler, root, source.replace("BODY", read))
        if not built:
            return failures.append(f"{what}: the answer read does not build:\n{said}")
        built, said = compiles(compiler, root, source.replace("BODY", dropped))
        if built or not stop.search(said):
            failures.append(f"{what}: `{dropped}` builds" + (f", failing otherwise:\n{said}" if said else ""))

    checks = [(what, include, parameters, declarations, f"auto answer = {call}; (void)answer;", f"{call};", DROPPED)
              for what, include, parameters, declarations, call in cases]
    checks.append(("an answer passed over for a word that is not a reason", "foundation/Answers.h", "", "",
                   'notActedOn(true, "told");', 'notActedOn(true, "because");', UNKNOWN_WORD))
    with concurrent.futures.ThreadPoolExecutor(JOBS) as jobs:
        list(jobs.map(lambda case: check(*case), checks))

    print(f"{len(checks)} cases, {outcome_cases} of them the outcome types found in the headers")
    if outcome_cases == 0:
        print("no outcome type was found in the headers")
    for failure in sorted(failures):
        print(failure)
    return 1 if failures or outcome_cases == 0 else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
