# keskor_warnings(target): the warning level every project target builds with.
function(keskor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
