# What `cmake --install` gives: the libraries and the host plug-ins the framework loads by name, the headers
# a module includes, and the CMake package `Formloom` with the targets Formloom::Formloom,
# Formloom::Formbridge, Formloom::tevkor and Formloom::platform.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(FORMLOOM_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Formloom)
# Headers keep their paths below the source root, so a module writes the same includes in and out of the
# tree: #include "include/formloom/korvane_win_dialogs.h".
set(FORMLOOM_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/Formloom)

# Every installed library finds its neighbours beside itself, in the build tree as after installation. Built
# with its install run path, a library needs no rewrite at install time; the rewrite would leave a trailing
# empty entry in the build tree's run path, which the loader reads as the working folder.
set(FORMLOOM_LINKED_LIBRARIES platform tevkor Formloom Formbridge)
set(FORMLOOM_HOST_PLUGINS)
file(GLOB host_plugin_dirs LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/host/plugins/*)
foreach(dir ${host_plugin_dirs})
  get_filename_component(plugin ${dir} NAME)
  if(TARGET ${plugin})
    list(APPEND FORMLOOM_HOST_PLUGINS ${plugin})
  endif()
endforeach()
set_target_properties(${FORMLOOM_LINKED_LIBRARIES} ${FORMLOOM_HOST_PLUGINS} PROPERTIES INSTALL_RPATH "\$ORIGIN"
                      BUILD_WITH_INSTALL_RPATH ON)

install(TARGETS ${FORMLOOM_LINKED_LIBRARIES} EXPORT FormloomTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${FORMLOOM_INSTALL_INCLUDEDIR})
# Loaded by name at run time, beside the platform library, where the loader looks.
install(TARGETS ${FORMLOOM_HOST_PLUGINS} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/formloom ${PROJECT_SOURCE_DIR}/include/tevkor
        DESTINATION ${FORMLOOM_INSTALL_INCLUDEDIR}/include FILES_MATCHING PATTERN "*.h")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform DESTINATION ${FORMLOOM_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h")

install(EXPORT FormloomTargets NAMESPACE Formloom:: DESTINATION ${FORMLOOM_INSTALL_CMAKEDIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/FormloomConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/FormloomConfig.cmake
                              INSTALL_DESTINATION ${FORMLOOM_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/FormloomConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/FormloomConfig.cmake ${PROJECT_BINARY_DIR}/FormloomConfigVersion.cmake
        DESTINATION ${FORMLOOM_INSTALL_CMAKEDIR})
