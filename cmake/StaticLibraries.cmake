# zyph::regex and tinyxml::tinyxml, taken from the libraries' static archives where they exist.
#
# Each shared library costs a loaded module a file search, a mapping and its symbol lookups, and
# Debian's shared Boost.Regex also needs ICU (about 36 MB of libraries) that nothing here uses.
# Boost.Regex's class templates are instantiated in our own objects
# (BOOST_REGEX_NO_EXTERNAL_TEMPLATES): from its archive the link takes only the few plain
# functions that those call. Debian builds the archives as position-independent executable
# code, which a shared object can hold only when the symbols it refers to stay inside that
# object: the provider module binds its own symbols to itself and exports only its entry points,
# so it links. Boost.Filesystem's archive cannot be linked in: its objects reach data of other
# libraries directly (the C++ library's std::nothrow, Boost.System's error categories as unique
# symbols, which stay global), as only a program may, and the link fails. The module therefore
# needs the shared Boost.Filesystem. Where an archive is missing, the shared library is used as
# before.
find_library(ZYPH_BOOST_REGEX_ARCHIVE NAMES libboost_regex.a
  DOC "Static archive of Boost.Regex, linked so that ICU is not loaded")
add_library(zyph::regex INTERFACE IMPORTED)
if(ZYPH_BOOST_REGEX_ARCHIVE)
  target_link_libraries(zyph::regex INTERFACE Boost::headers "${ZYPH_BOOST_REGEX_ARCHIVE}")
  target_compile_definitions(zyph::regex INTERFACE BOOST_REGEX_NO_EXTERNAL_TEMPLATES)
else()
  message(STATUS "No static Boost.Regex archive found: the module will load ICU")
  target_link_libraries(zyph::regex INTERFACE Boost::regex)
endif()

find_path(TINYXML_INCLUDE_DIR tinyxml.h REQUIRED)
find_library(TINYXML_LIBRARY NAMES libtinyxml.a tinyxml REQUIRED
  DOC "TinyXML, its static archive where there is one")
add_library(tinyxml::tinyxml UNKNOWN IMPORTED)
set_target_properties(tinyxml::tinyxml PROPERTIES
  IMPORTED_LOCATION "${TINYXML_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${TINYXML_INCLUDE_DIR}")
