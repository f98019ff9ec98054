#pragma once
// Turns a typed call such as `CreateSprite "/pics/boy.gif" 130 130`, `Fps = 25` or `Width` into
// an Invoke of the control, using the member descriptions the control gives.

#include <string>
#include <vector>

#include "kinemo/kinemo.h"

namespace kinemo::container {

struct ParsedCall {
    DISPID id = 0;
    std::uint16_t flags = 0;
    std::vector<Variant> args;  // automation order, ready for Invoke
    std::string error;          // non-empty when the text could not be understood
};

ParsedCall ParseCall(IKinemoDispatch& control, const std::string& text);

// "TRUE", "FALSE", "12", "\"text\"" or "(nothing)".
std::string DescribeVariant(const Variant& value);

}  // namespace kinemo::container
