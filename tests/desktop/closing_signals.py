#!/usr/bin/python3
"""SIGTERM, SIGINT and SIGHUP close the game as closing its window does. The driver, stopped on a floor after the hero
has walked, while it plays a wait or awaits its next command, keeps the run where he stands, and stopped while the game
is still starting, closes it before its first frame; the window ends by the signal once it has closed, and leaves the
run in its save to be continued. Each program ends by the signal that closed it.
Usage: closing_signals.py drive DRIVE | closing_signals.py window DRIVE WINDOW"""

import os
import signal
import subprocess
import sys
import tempfile
import time

# A floor of the normal mode on which the hero walks a few cells left of where he arrived, and what the screen shows.
WALK = "veteran\ndescend 1 3\nwait 2\ntap 150 570\nwait 4\ntree\n"
SHOWN = "GameStatusLayer"
CONTINUE = """until MainScene 30
until AnnouncementLayer 5
back
wait 1
tap ui_main_btn_startgame2.png
until ui_tips_btn_ok.png 30
tap ui_tips_btn_ok.png
until GameLayer 30
wait 3
tree
"""
PATIENCE = 120


def map_line(tree):
    """The map layer lies where the camera puts it, over the hero's cell."""
    lines = [line.strip() for line in tree.splitlines() if line.strip().startswith("MapLayer ")]
    return lines[0] if lines else None


def play(drive, folder, script):
    run = subprocess.run([drive, "--data", folder], input=script, capture_output=True, text=True, timeout=PATIENCE * 2)
    if run.returncode != 0:
        raise AssertionError(f"the script ended with {run.returncode}:\n{run.stdout[-2000:]}{run.stderr[-2000:]}")
    return run.stdout


def continued_map(drive, folder):
    return map_line(play(drive, folder, CONTINUE))


def await_text(path, text, process):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline and process.poll() is None:
        with open(path) as output:
            if text in output.read():
                return
        time.sleep(0.2)
    raise AssertionError(f"'{text}' never showed")


def stop(process, number, output_path):
    process.send_signal(number)
    try:
        status = process.wait(timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        process.kill()
        raise AssertionError(f"{signal.Signals(number).name} did not end it")
    with open(output_path) as output:
        shown = output.read()
    if status != -number:
        raise AssertionError(f"{signal.Signals(number).name} ended it with {status}:\n{shown[-2000:]}")
    return shown


def start(command, output_path, **options):
    with open(output_path, "w") as output:
        return subprocess.Popen(command, stdout=output, stderr=subprocess.STDOUT, **options)


def signalled(process, number, output_path, ready):
    """Sends the signal once `ready` shows, and gives what the process wrote until it ended; ends it in any case."""
    try:
        await_text(output_path, ready, process)
        time.sleep(1)
        return stop(process, number, output_path)
    finally:
        if process.poll() is None:
            process.kill()


def check_drive(drive):
    failures = []
    cases = [(signal.SIGTERM, "wait 600\n"), (signal.SIGINT, "wait 600\n"), (signal.SIGHUP, "wait 600\n"),
             (signal.SIGTERM, "")]
    for number, rest in cases:
        name = f"{signal.Signals(number).name} {'in a wait' if rest else 'awaiting a command'}"
        with tempfile.TemporaryDirectory() as folder:
            output_path = os.path.join(folder, "output")
            data = os.path.join(folder, "data")
            process = start([drive, "--data", data], output_path, stdin=subprocess.PIPE, text=True)
            try:
                process.stdin.write(WALK + rest)
                process.stdin.flush()
                walked = map_line(signalled(process, number, output_path, SHOWN))
                found = continued_map(drive, data)
                if found != walked:
                    failures.append(f"{name}: the run came back at {found}, not at {walked}")
            except AssertionError as error:
                failures.append(f"{name}: {error}")
            finally:
                process.stdin.close()
    return check_drive_starting(drive, failures)


def check_drive_starting(drive, failures):
    """The first line of the log comes while the game starts, well before its first frame has played, and the signal
    follows it at once."""
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        name = f"{signal.Signals(number).name} while starting"
        with tempfile.TemporaryDirectory() as folder:
            data = os.path.join(folder, "data")
            process = subprocess.Popen([drive, "--data", data, "--verbose"], stdin=subprocess.PIPE,
                                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            try:
                process.stdin.write("wait 30\n")
                process.stdin.flush()
                shown = process.stdout.readline()
                process.send_signal(number)
                shown += process.communicate(timeout=PATIENCE)[0]
                if process.returncode != -number:
                    failures.append(f"{name}: it ended with {process.returncode}:\n{shown[-2000:]}")
                play(drive, data, "until MainScene 30\n")
            except (AssertionError, subprocess.TimeoutExpired) as error:
                failures.append(f"{name}: {error}")
            finally:
                if process.poll() is None:
                    process.kill()
    return failures


def check_window(drive, window):
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        data = os.path.join(folder, "data")
        walked = map_line(play(drive, data, WALK))
        environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            name = signal.Signals(number).name
            output_path = os.path.join(folder, f"window-{name}")
            process = start([window, "--data", data, "--verbose"], output_path, env=environment)
            try:
                # Its log shows the game on its way to the title.
                shown = signalled(process, number, output_path, "\n")
                if f"closing on a signal: {signal.strsignal(number)}" not in shown:
                    failures.append(f"{name}: the window did not close:\n{shown[-2000:]}")
            except AssertionError as error:
                failures.append(f"{name}: {error}")
        try:
            found = continued_map(drive, data)
            if found != walked:
                failures.append(f"the run came back at {found}, not at {walked}")
        except AssertionError as error:
            failures.append(f"the run cannot be continued: {error}")
    return failures


def main(program, *paths):
    failures = check_drive(*paths) if program == "drive" else check_window(*paths)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
