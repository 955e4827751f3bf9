# The provider runtime installed under ZYPH_CIMPLE_ROOT, as the targets that the module links:
# cimple-headers (<root>/include, holding cimple/cimple.h), cimple and cimplecmpiadap. The
# runtime's libraries have no soname: linked by name, the module records their bare names and
# finds them through its own search path wherever it is installed (linked by path, it would
# record the build machine's paths and load nowhere else).
find_path(ZYPH_CIMPLE_INCLUDE_DIR cimple/cimple.h PATHS "${ZYPH_CIMPLE_ROOT}/include"
          NO_DEFAULT_PATH REQUIRED)
add_library(cimple-headers INTERFACE)
target_include_directories(cimple-headers INTERFACE "${ZYPH_CIMPLE_INCLUDE_DIR}")

foreach(library cimple cimplecmpiadap)
  find_library(ZYPH_CIMPLE_${library}_LIBRARY ${library}
               PATHS "${ZYPH_CIMPLE_ROOT}/lib" "${ZYPH_CIMPLE_ROOT}/lib64" NO_DEFAULT_PATH REQUIRED)
  add_library(${library} SHARED IMPORTED)
  set_target_properties(${library} PROPERTIES
    IMPORTED_LOCATION "${ZYPH_CIMPLE_${library}_LIBRARY}"
    IMPORTED_NO_SONAME TRUE
    INTERFACE_LINK_LIBRARIES cimple-headers)
endforeach()
message(STATUS "Building the module against the provider runtime in ${ZYPH_CIMPLE_ROOT}")
