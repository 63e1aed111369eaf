// RequestBody: the body value of a request: nothing, a text sent unchanged, or a set of form
// variables sent url-encoded (every key and value encoded). Plain value.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "logic/FieldMap.h"
#include "platform/net/HttpRequestOptions.h"

struct RequestBody {
    enum class Kind { None, Text, Form };

    RequestBody() = default;
    RequestBody(std::string text) : kind(Kind::Text), text(std::move(text)) {}
    RequestBody(const char* text) : kind(Kind::Text), text(text ? text : "") {}
    RequestBody(qor::FormFields fields) : kind(Kind::Form), form(std::move(fields)) {}
    // A map becomes form variables, one per text key with its value (lists are skipped).
    static RequestBody fromMap(const FieldMap& map) {
        qor::FormFields fields;
        for (const auto& [key, value] : map) {
            if (const std::string* t = value.text()) fields.emplace_back(key, *t);
        }
        return RequestBody(std::move(fields));
    }

    Kind kind = Kind::None;
    std::string text;
    qor::FormFields form;
};
