/*
 * Splits typed text into words, looks the first one up among the control's members and converts
 * the rest to the types that member declares. The result can go straight to Invoke, or carries an
 * error from the first step that failed, and then its other fields may be half filled. Callers
 * must therefore test error first. DescribeVariant goes the other way, from value to text.
 */
#include "CallParser.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace kinemo::container {

namespace {

// Splits on blanks; "double quotes" keep blanks inside a word.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            // An empty pair of quotes still counts as a word, so "" passes an empty string
            // argument.
            inWord = true;
        } else if ((c == ' ' || c == '\t' || c == ',') && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

bool ToVariant(const std::string& word, VarType type, Variant* out) {
    if (type == VarType::String) {
        *out = Variant::FromString(word);
        return true;
    }
    std::string lower = word;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Short takes the words too, with true as -1 and false as 0.
    if (lower == "true" || lower == "false") {
        *out = type == VarType::Bool ? Variant::FromBool(lower == "true")
                                     : Variant::FromShort(lower == "true" ? -1 : 0);
        return true;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number that fits 16 bits: 12px and 40000 are both refused.
    if (ec != std::errc() || end != word.data() + word.size() || value < -32768 || value > 32767)
        return false;
    *out = type == VarType::Bool ? Variant::FromBool(value != 0)
                                 : Variant::FromShort(static_cast<std::int16_t>(value));
    return true;
}

// Searches by id; info doubles as scratch space, so its content counts only when this returns
// true.
bool Describe(IKinemoDispatch& control, DISPID id, MemberInfo* info) {
    for (int i = 0; i < control.GetMemberCount(); ++i)
        if (control.GetMemberInfo(i, info) == S_OK && info->id == id) return true;
    return false;
}

}  // namespace

ParsedCall ParseCall(IKinemoDispatch& control, const std::string& text) {
    ParsedCall call;
    std::vector<std::string> words = Words(text);
    if (words.empty()) {
        call.error = "Type a method or property name.";
        return call;
    }
    MemberInfo info{};
    if (control.GetIDsOfNames(words[0].c_str(), &call.id) != S_OK ||
        !Describe(control, call.id, &info)) {
        call.error = "No member named " + words[0] + ".";
        return call;
    }
    words.erase(words.begin());
    std::vector<VarType> types(info.params, info.params + info.paramCount);
    if (info.isProperty) {
        // The equals sign must be a word of its own: Fps = 25 is a put, while Fps=25 is looked up
        // as one name.
        const bool put = !words.empty() && words[0] == "=";
        if (put) words.erase(words.begin());
        call.flags = put ? DISPATCH_PROPERTYPUT : DISPATCH_PROPERTYGET;
        // A put takes one value of the property's own type, a get takes none.
        types = put ? std::vector<VarType>{info.result} : std::vector<VarType>{};
    } else {
        call.flags = DISPATCH_METHOD;
    }
    if (words.size() != types.size()) {
        std::ostringstream expected;
        expected << info.name << " takes " << types.size() << " argument(s)";
        for (int i = 0; !info.isProperty && i < info.paramCount; ++i)
            expected << (i ? ", " : ": ") << info.paramNames[i];
        call.error = expected.str() + ".";
        return call;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        Variant value;
        if (!ToVariant(words[i], types[i], &value)) {
            call.error =
                "Argument " + std::to_string(i + 1) + " (" + words[i] + ") is not a number.";
            return call;
        }
        // Inserting at the front reverses the order: typed 130 90 is stored as 90, 130.
        call.args.insert(call.args.begin(), std::move(value));  // automation order: last first
    }
    return call;
}

std::string DescribeVariant(const Variant& value) {
    switch (value.vt) {
        case VarType::Bool:
            return value.boolValue() ? "TRUE" : "FALSE";
        case VarType::Short:
            return std::to_string(value.iVal);
        case VarType::String:
            return '"' + value.strVal + '"';
        default:
            return "(nothing)";
    }
}

}  // namespace kinemo::container
