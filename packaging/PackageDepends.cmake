# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): the package's Depends line.
#
# dpkg-shlibdeps finds the libraries the program and the control link to, as CPack's own
# CPACK_DEBIAN_PACKAGE_SHLIBDEPS would. We do not use that switch: it also makes CPack add
# ldconfig calls to the maintainer scripts for any shared object under /usr/lib, and
# libkinemo.so lives in the program's private folder, where the dynamic linker never looks.

find_program(LEXOVA_SHLIBDEPS dpkg-shlibdeps REQUIRED)

set(binaries ${CPACK_LEXOVA_PROGRAM_DIR}/lexova)
file(REAL_PATH ${CPACK_LEXOVA_PROGRAM_DIR}/libkinemo.so kinemo_library)
list(APPEND binaries ${kinemo_library})

# dpkg-shlibdeps wants to run in a source tree: an empty debian/control is enough.
set(work ${CPACK_LEXOVA_BINARY_DIR}/shlibdeps)
file(MAKE_DIRECTORY ${work}/debian)
file(TOUCH ${work}/debian/control)
list(TRANSFORM binaries PREPEND "-e")
execute_process(COMMAND ${LEXOVA_SHLIBDEPS} -O ${binaries}
                WORKING_DIRECTORY ${work}
                OUTPUT_VARIABLE substvars ERROR_VARIABLE warnings RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT substvars MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps found no dependencies: ${warnings}")
endif()
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_LEXOVA_RUNTIME_DEPENDS}")
