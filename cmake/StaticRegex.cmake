# zyph::regex: Boost.Regex for the common library, taken from the library's static archive.
#
# The shared library of Debian's Boost.Regex needs ICU (about 36 MB of libraries, loaded with
# every program and module that links it), and nothing here uses an ICU feature. The class
# templates are instantiated in our own objects (BOOST_REGEX_NO_EXTERNAL_TEMPLATES); from the
# archive the link takes only the few plain functions those instantiations call. The archive is
# built as position-independent executable code, which a shared object can hold only when the
# symbols it refers to stay inside that object: the provider module binds its own symbols to
# itself and exports only its entry points, so it links. Where no archive is found, the shared
# library is used as before.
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
