// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small JSON writer for what the core hands the page: numbers, flags, strings
// (UTF-8 kept as it is, control characters escaped) and the core's texts.
#include "base/Text.h"
#include <string>
#include <string_view>

class JsonWriter {
public:
    JsonWriter &BeginObject();
    JsonWriter &EndObject();
    JsonWriter &BeginArray();
    JsonWriter &EndArray();
    // The name of the next value inside an object.
    JsonWriter &Key(std::string_view name);
    JsonWriter &Value(long long number);
    JsonWriter &Value(int number) { return Value(static_cast<long long>(number)); }
    JsonWriter &Value(unsigned number) { return Value(static_cast<long long>(number)); }
    JsonWriter &Bool(bool flag);
    JsonWriter &String(std::string_view utf8);
    JsonWriter &Null();
    // A text as the page translates it: {"src","ctx","cmt","args"} for a source of the
    // catalogue, {"verbatim"}, {"number","grouped"} or {"joined"}; null when empty.
    JsonWriter &TextValue(const Text &text);
    // Already JSON: put as it is.
    JsonWriter &Raw(std::string_view json);

    const std::string &Result() const { return out_; }

private:
    void Separate();
    std::string out_;
    bool needComma_ = false;
};
