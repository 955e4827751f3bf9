# The provider runtime installed under ZYPH_CIMPLE_ROOT, as the targets that the module links:
# cimple-headers (<root>/include, holding cimple/cimple.h), cimple and cimplecmpiadap. The
# runtime's libraries have no soname: linked by name, the module records their bare names and
# finds them through its own search path wherever it is installed (linked by path, it would
# record the build machine's paths and load nowhere else).
#
# The runtime's headers are included as system headers: they are not warning-clean under
# -Wall -Wextra, and their warnings would bury the module's own (or fail a -Werror build).
find_path(ZYPH_CIMPLE_INCLUDE_DIR cimple/cimple.h PATHS "${ZYPH_CIMPLE_ROOT}/include"
          NO_DEFAULT_PATH REQUIRED)
add_library(cimple-headers INTERFACE)
target_include_directories(cimple-headers SYSTEM INTERFACE "${ZYPH_CIMPLE_INCLUDE_DIR}")

# The module's search path ends in /opt/korvat/lib, so the runtime must be in <root>/lib. The
# runtime's own configure puts its libraries in <root>/lib64 on x86-64 unless it is given
# --libdir=<root>/lib; a module built against such a runtime would not load, so it is refused
# here rather than on the appliance.
foreach(library cimple cimplecmpiadap)
  set(file "${ZYPH_CIMPLE_ROOT}/lib/lib${library}.so")
  if(NOT EXISTS "${file}")
    if(EXISTS "${ZYPH_CIMPLE_ROOT}/lib64/lib${library}.so")
      message(FATAL_ERROR
        "The provider runtime's lib${library}.so is in ${ZYPH_CIMPLE_ROOT}/lib64, not in "
        "${ZYPH_CIMPLE_ROOT}/lib: the installed module looks for the runtime in /opt/korvat/lib "
        "(its fixed search path ends there), never in a lib64, so it would not load. Install "
        "the runtime again with its configure's --libdir=${ZYPH_CIMPLE_ROOT}/lib (or move both "
        "of its libraries from lib64 to lib), then configure this build again.")
    endif()
    message(FATAL_ERROR "No provider runtime library ${file}: ZYPH_CIMPLE_ROOT must be the "
      "prefix that the runtime is installed under, with its libraries in <prefix>/lib.")
  endif()
  add_library(${library} SHARED IMPORTED)
  set_target_properties(${library} PROPERTIES
    IMPORTED_LOCATION "${file}"
    IMPORTED_NO_SONAME TRUE
    INTERFACE_LINK_LIBRARIES cimple-headers)
endforeach()
message(STATUS "Building the module against the provider runtime in ${ZYPH_CIMPLE_ROOT}")
