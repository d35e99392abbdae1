/*
 * Checks MD5 and Base64 against known vectors, then the keyed encoding of single values and of
 * nested dictionaries. The dictionary test joins the layers: an entry must hold what EncodeWithKey
 * gives for its text under the key makeKeyStr derives from its name.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/Files.h"
#include "foundation/DataController.h"
#include "foundation/DataSafeUtil.h"
#include "foundation/MD5.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

TEST(MD5, AgreesWithRfc1321) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    };
    for (const auto& [message, digest] : cases) EXPECT_EQ(TOLM::MD5(message).toString(), digest);
}

TEST(MD5, AFileGivesTheDigestOfItsBytes) {
    const TempFolder folder;
    // MD5 works in 64-byte blocks, and 2500 is 39 blocks plus 4 bytes, so the last block is
    // partial.
    const std::string bytes(2500, 'x');
    files::write(folder.path() + "file", bytes);

    std::ifstream file(folder.path() + "file"), missing(folder.path() + "missing");
    const TOLM::MD5 ofFile(file);
    EXPECT_EQ(ofFile.toString(), TOLM::MD5(bytes).toString());
    EXPECT_EQ(ofFile.digest(), TOLM::MD5(bytes).digest()) << "asking twice changed it";
    // A stream that failed to open yields no bytes, so its digest equals that of an empty message.
    EXPECT_EQ(TOLM::MD5(missing).toString(), TOLM::MD5().toString());
}

TEST(Base64, AgreesWithRfc4648) {
    // The last case reaches the end of the alphabet: its bits split into 62, 63 and 60, giving
    // "+/8" and one pad.
    const std::pair<std::string, const char*> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {"\xFB\xFF", "+/8="}};
    for (const auto& [bytes, base64] : cases) {
        EXPECT_EQ(EncodeData(bytes.data(), static_cast<unsigned>(bytes.size())), base64);
        EXPECT_EQ(ParseData(base64), bytes);
    }
    // Zm9v decodes to "foo"; the lone Y before the newline carries six bits, too few for a byte,
    // and nothing after the newline is decoded.
    EXPECT_EQ(ParseData("Zm9vY\nmFy"), "foo");
}

TEST(DataSafeUtil, AValueDecodesUnderItsOwnKeyOnly) {
    const std::string tagged = DataSafeUtil::EncodeWithKey(1.5f, "gold");
    EXPECT_EQ(DataSafeUtil::DecodeWithKey(tagged, "gold"), "1.500000");
    EXPECT_EQ(DataSafeUtil::DecodeWithKey(tagged, "gol"), "");
}

TEST(DataSafeUtil, DictionariesAreEncodedAtEveryDepth) {
    Value inner = Value::map(), outer = Value::map();
    inner.set("name", "Ada");
    outer.set("hero", inner);
    // Looks the entry up afresh on each call, so it sees the changes made in place through &outer.
    const auto name = [&] { return outer.find("hero")->find("name")->asString(); };

    DataController::encodeDict(&outer);
    EXPECT_EQ(name(), DataSafeUtil::EncodeWithKey("Ada", DataController::makeKeyStr("name")));
    DataController::decodeDict(&outer);
    EXPECT_EQ(name(), "Ada");
}

}  // namespace
