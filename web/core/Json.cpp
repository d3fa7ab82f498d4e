// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/Json.h"
#include <cstdio>

// Builds JSON by appending to a single string, with one flag deciding where commas go. Every
// scalar and every opening bracket passes through Separate, which writes a comma if the flag is
// set and then sets it. Opening a container or finishing a key clears the flag, and closing a
// container sets it again, so nested calls need no stack. Nesting is not checked: the caller must
// pair each Begin with its End and give a Key before each value of an object.
void JsonWriter::Separate()
{
    if (needComma_)
        out_ += ',';
    needComma_ = true;
}

JsonWriter &JsonWriter::BeginObject()
{
    Separate();
    out_ += '{';
    needComma_ = false;
    return *this;
}

JsonWriter &JsonWriter::EndObject()
{
    out_ += '}';
    needComma_ = true;
    return *this;
}

JsonWriter &JsonWriter::BeginArray()
{
    Separate();
    out_ += '[';
    needComma_ = false;
    return *this;
}

JsonWriter &JsonWriter::EndArray()
{
    out_ += ']';
    needComma_ = true;
    return *this;
}

// The name goes through String for its escaping and for the comma before it. Clearing the flag
// after the colon keeps a comma from landing between name and value: {"a":1,"b":2}.
JsonWriter &JsonWriter::Key(std::string_view name)
{
    String(name);
    out_ += ':';
    needComma_ = false;
    return *this;
}

JsonWriter &JsonWriter::Value(long long number)
{
    Separate();
    out_ += std::to_string(number);
    return *this;
}

JsonWriter &JsonWriter::Bool(bool flag)
{
    Separate();
    out_ += flag ? "true" : "false";
    return *this;
}

JsonWriter &JsonWriter::Null()
{
    Separate();
    out_ += "null";
    return *this;
}

// The text must be one complete JSON value, since it is neither checked nor escaped; an empty one
// would leave a comma or a key with nothing after it.
JsonWriter &JsonWriter::Raw(std::string_view json)
{
    Separate();
    out_ += json;
    return *this;
}

JsonWriter &JsonWriter::String(std::string_view utf8)
{
    Separate();
    out_ += '"';
    for (const char c : utf8) {
        // A plain char may be signed, and a UTF-8 byte such as 0xC3 would then be negative and
        // pass the test below 0x20. As unsigned it is 195 and is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out_ += escaped;
            } else {
                out_ += c;
            }
        }
    }
    out_ += '"';
    return *this;
}

JsonWriter &JsonWriter::TextValue(const Text &text)
{
    switch (text.GetKind()) {
    case Text::Kind::Empty: return Null();
    case Text::Kind::Verbatim: return BeginObject().Key("verbatim").String(text.VerbatimText()).EndObject();
    case Text::Kind::Number:
        return BeginObject().Key("number").Value(text.NumberValue()).Key("grouped").Bool(text.Grouped()).EndObject();
    case Text::Kind::Joined:
        BeginObject().Key("joined").BeginArray();
        for (const Text &part : text.Parts())
            TextValue(part);
        return EndArray().EndObject();
    case Text::Kind::Translated: {
        const TextSource &source = text.Source();
        BeginObject().Key("src").String(source.source).Key("ctx").String(source.context);
        // The key is left out altogether when there is no comment, so a reader must accept an
        // object without it.
        if (source.comment)
            Key("cmt").String(source.comment);
        Key("args").BeginArray();
        for (const Text &part : text.Parts())
            TextValue(part);
        return EndArray().EndObject();
    }
    }
    // Reached only by a kind with no case above; writing null still gives a preceding key its
    // value.
    return Null();
}
