# cmake -DIN=source -DOUT=target -P to-crlf.cmake: copies a text file, ending every line with
# CR LF (the line ends the games' help reader and other text files of the program use).
file(READ ${IN} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
file(WRITE ${OUT}.tmp "${text}")
file(RENAME ${OUT}.tmp ${OUT})
