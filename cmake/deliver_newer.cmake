# Copies the interactive programs quib??p of the build in FROM into the package TO
# as quiba??p, when they changed.
file(GLOB programs ${FROM}/quib??p)
foreach(program ${programs})
  get_filename_component(name ${program} NAME)
  string(REGEX REPLACE "^quib" "quiba" delivered ${name})
  file(COPY_FILE ${program} ${TO}/${delivered} ONLY_IF_DIFFERENT)
endforeach()
