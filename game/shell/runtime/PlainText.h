#pragma once
// The text rules of the player files, on UTF-8 bytes and standard strings only, so that the
// desktop and the browser build read and write names files alike. runtime/Text.h gives the
// desktop the same rules over QString.

#include <string>
#include <string_view>
#include <vector>

namespace lexova::plain {

// Text files: the bytes as they are where they are valid UTF-8 (a byte order mark at the start
// left out), otherwise each byte read as Windows-1252; UTF-8 either way.
std::string decodeText(std::string_view bytes);
// Whether bytes are text in one of those: no NUL byte (a UTF-16 file is full of them), and valid
// UTF-8 or free of the five bytes that Windows-1252 leaves undefined.
bool isText(std::string_view bytes);
// Lines split at CR LF, a lone CR or a lone LF; a last line without an end is a line too.
std::vector<std::string> splitLines(std::string_view text);
// The lines, each ended by CR LF, as the program writes its text files.
std::string crlfLines(const std::vector<std::string>& lines);
std::string trimSpaces(std::string_view s);  // spaces only, both ends
// Whether a text is empty or white space only: tabs, line ends and every Unicode space.
bool isBlank(std::string_view utf8);
// The first n characters as a reader sees them: a letter with its accents, an emoji with its
// modifiers or joined to others, a flag, or CR LF is kept whole or left out whole.
std::string leftCharacters(std::string_view utf8, int n);
// The number a text starts with (after spaces and tabs): an optional sign, decimal digits and
// one decimal point; 0 when there is none, infinite when it is too large for a double.
double val(std::string_view s);

}  // namespace lexova::plain
