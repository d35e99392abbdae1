/*
 * Turns property lists into `Value` trees and back. Reading unscrambles the bytes, lets pugixml
 * parse them and walks the elements recursively; one bad element at whatever depth discards the
 * whole tree, so callers get no partial result. The logging and the quiet entry points share
 * `parseDocument`. Writing walks the tree the other way and hands plain, unscrambled text to
 * `write`.
 */
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine::files {
namespace {

constexpr std::string_view kScrambleMarker = "TLM";
// Bounds the recursion of `parseElement`. The root has depth 0, so 65 levels pass and the next is
// refused.
constexpr int kDeepestNesting = 64;

std::string unscramble(std::string_view bytes) {
    // A marker with nothing after it has no key byte to read, so it is returned as it is.
    if (!isScrambled(bytes) || bytes.size() == kScrambleMarker.size()) return std::string(bytes);
    const char key = bytes[kScrambleMarker.size()];
    std::string text(bytes.substr(kScrambleMarker.size() + 1));
    // XOR undoes itself: with the key 5, "<" (60) is stored as 57, and 57 ^ 5 is 60 again.
    for (char& byte : text) byte ^= key;
    return text;
}

std::size_t countChildren(pugi::xml_node element) {
    std::size_t count = 0;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) ++count;
    return count;
}

std::optional<Value> parseElement(pugi::xml_node element, int depth) {
    if (depth > kDeepestNesting) return std::nullopt;
    const std::string_view tag = element.name();
    // Dates and data stay the text they are in the file; nothing is decoded.
    if (tag == "string" || tag == "date" || tag == "data") return Value(element.child_value());
    // The inner value holds the text, the outer one the number read from it.
    if (tag == "integer") return Value(Value(element.child_value()).asInt64());
    if (tag == "real") return Value(Value(element.child_value()).asDouble());
    if (tag == "true" || tag == "false") return Value(tag == "true");
    if (tag != "dict" && tag != "array") return std::nullopt;

    Value container = tag == "dict" ? Value::map() : Value::list();
    // Only a reservation, so counting nodes that are skipped later does no harm. A dict of 3
    // entries has 6 children and reserves 3.
    container.reserve(countChildren(element) / (container.isMap() ? 2 : 1));
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        // A container with nothing but a blank inside keeps it as a text node, because of the
        // parse flag in `parseDocument`.
        if (child.type() != pugi::node_element) continue;
        const pugi::xml_node key = child;
        if (container.isMap()) {
            if (std::string_view(key.name()) != "key") return std::nullopt;
            // Moves the loop's own variable on, so that its next step passes the whole pair. A key
            // without a value leaves a null node, whose empty name `parseElement` refuses.
            child = key.next_sibling();
        }
        auto item = parseElement(child, depth + 1);
        if (!item) return std::nullopt;
        container.isMap() ? container.set(key.child_value(), std::move(*item)) : container.append(std::move(*item));
    }
    return container;
}

const char* tagOf(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Bool: return value.asBool() ? "true" : "false";
        case Value::Kind::Integer: return "integer";
        case Value::Kind::Real: return "real";
        case Value::Kind::List: return "array";
        case Value::Kind::Map: return "dict";
        default: return "string";
    }
}

void appendElement(pugi::xml_node parent, const Value& value) {
    pugi::xml_node element = parent.append_child(tagOf(value));
    // A bool is told by its tag alone and gets no text.
    if (value.kind() != Value::Kind::Bool && !value.asString().empty()) element.text() = value.asString().c_str();
    for (std::size_t i = 0; i < value.items().size(); ++i) {
        // The key goes right before its value, the order `parseElement` insists on.
        if (value.isMap()) element.append_child("key").text() = value.keys()[i].c_str();
        appendElement(element, value.items()[i]);
    }
}

/// Says in `problem`, when it is given, why the bytes are no property list.
std::optional<Value> parseDocument(std::string_view bytes, std::string* problem = nullptr) {
    std::string text = unscramble(bytes);
    pugi::xml_document document;
    // Parsed in place: the nodes point into `text`, which must therefore outlive `document` and is
    // declared before it. The added flag keeps a string made only of spaces from being read as
    // empty.
    const auto parsed =
        document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    // Without a plist element the lookups yield a null node, which ends as "unexpected element",
    // as does nesting that is too deep.
    std::optional<Value> root = parsed ? parseElement(document.child("plist").first_child(), 0) : std::nullopt;
    if (!root && problem) *problem = parsed ? "unexpected element" : parsed.description();
    return root;
}

}  // namespace

bool isScrambled(std::string_view bytes) { return bytes.starts_with(kScrambleMarker); }

Value readPropertyList(const std::string& name) {
    const auto bytes = read(name);
    return bytes ? parsePropertyList(*bytes, name) : Value();
}

std::optional<Value> tryParsePropertyList(std::string_view bytes) { return parseDocument(bytes); }

Value parsePropertyList(std::string_view bytes, std::string_view nameForLog) {
    std::string problem;
    if (auto root = parseDocument(bytes, &problem)) return std::move(*root);
    logError("{} is not a property list: {}", nameForLog, problem);
    return {};
}

bool writePropertyList(const std::string& path, const Value& root) {
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    appendElement(plist, root);
    std::ostringstream text;
    document.save(text);
    return write(path, text.str());
}

}  // namespace engine::files
