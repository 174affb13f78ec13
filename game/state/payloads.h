#pragma once

#include "engine/core/object.h"

// What notifications carry. A payload lasts for one post: observers copy what they need.
namespace kestrune {

template <typename T>
struct ValuePayload : Object {
    explicit ValuePayload(T initial) : value(initial) {}

    T value;
};

using CCInt = ValuePayload<int>;
using CCFloatRef = ValuePayload<float>;
using CCBoolRef = ValuePayload<bool>;
using CCCBool = CCBoolRef;

struct CCDownLoadRef : Object {
    static constexpr float failed = -1;
    static constexpr float done = 100;

    CCDownLoadRef(float percent, std::string name) : progress(percent), fileName(std::move(name)) {}

    float progress;       ///< percent, or `failed`
    std::string fileName; ///< the guide mask gets its rectangle here
};

struct CCStringItemRef : Object {
    CCStringItemRef(std::string name, std::string text) : key(std::move(name)), value(std::move(text)) {}

    std::string key;
    std::string value;
};

// Post a notification with a payload of one value.
void notifyInt(std::string_view name, int value);
void notifyFloat(std::string_view name, float value);
void notifyBool(std::string_view name, bool value);

} // namespace kestrune
