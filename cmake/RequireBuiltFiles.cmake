# Run by `cmake --install` (and CPack) before anything is copied: stops the install when a file
# it would copy from the build folder has not been built. Needs wiki_built_files and
# wiki_build_dir, set by the install rule before it.
set(missing)
foreach(file IN LISTS wiki_built_files)
  if(NOT EXISTS "${file}")
    list(APPEND missing "${file}")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "Nothing was installed: these files are not built yet:\n  ${missing}\n"
                      "Build them first: cmake --build ${wiki_build_dir} --target install_files")
endif()
