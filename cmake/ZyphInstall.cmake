# zyph_install_linked(TARGET INSTALL-ARGS...): installs the shared library or program TARGET as
# install(TARGETS TARGET INSTALL-ARGS...) would, but as a copy linked at build time, from the
# same objects, with TARGET's INSTALL_RPATH (in installed/ beside TARGET). `cmake --install`
# then only copies files, and TARGET itself, having no install rule, carries exactly the build
# tree's run-time search path: for a target that it installs, CMake pads that path with empty
# entries, each of which means the current folder, to make room for the install path.
# Call it once TARGET's sources are all given; its link settings may still follow.
function(zyph_install_linked target)
  set(copy ${target}-installed)
  set(objects $<TARGET_OBJECTS:${target}>)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<TARGET_OBJECTS:")
      list(APPEND objects ${source})
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    add_executable(${copy} ${objects})
  else()
    add_library(${copy} SHARED ${objects})
  endif()
  set_target_properties(${copy} PROPERTIES
    LINKER_LANGUAGE CXX
    OUTPUT_NAME "$<TARGET_FILE_BASE_NAME:${target}>"
    LINK_LIBRARIES "$<TARGET_PROPERTY:${target},LINK_LIBRARIES>"
    LINK_OPTIONS "$<TARGET_PROPERTY:${target},LINK_OPTIONS>"
    LINK_DEPENDS "$<TARGET_PROPERTY:${target},LINK_DEPENDS>"
    INSTALL_RPATH "$<TARGET_PROPERTY:${target},INSTALL_RPATH>"
    BUILD_WITH_INSTALL_RPATH ON
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/installed
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/installed)
  get_target_property(no_soname ${target} NO_SONAME)
  set_target_properties(${copy} PROPERTIES NO_SONAME "${no_soname}")
  install(TARGETS ${copy} ${ARGN})
endfunction()
