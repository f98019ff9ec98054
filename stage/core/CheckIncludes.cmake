# Fails when a source of kinemo_core includes anything but a C++ standard header.
cmake_policy(SET CMP0057 NEW)
set(allowed
  algorithm array bit cassert cmath cstddef cstdint cstdio cstdlib cstring filesystem fstream
  iosfwd istream iterator limits memory new optional ostream span sstream string string_view
  system_error type_traits utility vector)
file(GLOB_RECURSE sources ${ROOT}/include/*.h ${ROOT}/src/*.cpp ${ROOT}/src/*.h)
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>.*" "\\1" header "${line}")
    if(NOT header IN_LIST allowed)
      message(FATAL_ERROR "${source}: <${header}> is not a standard header allowed in kinemo_core")
    endif()
  endforeach()
endforeach()
