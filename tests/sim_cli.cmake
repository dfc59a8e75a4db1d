# Drives hopscape-sim from the outside: exit codes and output of the
# settings and analytics commands on a fresh data folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run expected_rc expected_out)
  execute_process(COMMAND ${SIM} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "hopscape-sim ${ARGN}: exit ${rc}, wanted ${expected_rc}\nout: ${out}\nerr: ${err}")
  endif()
  if(NOT "${expected_out}" STREQUAL "" AND NOT out MATCHES "${expected_out}")
    message(FATAL_ERROR "hopscape-sim ${ARGN}: output '${out}' does not match '${expected_out}'")
  endif()
  if(expected_rc EQUAL 2)
    string(REGEX MATCHALL "\n" lines "${err}")
    list(LENGTH lines n)
    if(NOT n EQUAL 0 OR NOT err MATCHES "^hopscape-sim: ")
      message(FATAL_ERROR "hopscape-sim ${ARGN}: a bad argument must give one line, got '${err}'")
    endif()
  endif()
endfunction()

run(0 "usage: hopscape-sim" --help)
run(0 "--until finished.gameover.* tutorial,.* rate-close,.* next," --help)
run(0 "^hopscape-sim [0-9]+\\.[0-9]+\\.[0-9]+$" --version)
run(0 "" settings set Coins 7 --data-dir ${WORK}/d)
run(0 "^7$" settings get Coins --data-dir ${WORK}/d)
run(0 "" settings set Stars 0120 --string --data-dir ${WORK}/d)
run(0 "" settings set Stars 0130 --data-dir ${WORK}/d)
run(0 "^0130$" settings get Stars --data-dir ${WORK}/d)
run(0 "^\\{\"Coins\":7,\"Stars\":\"0130\"\\}$" settings dump --data-dir ${WORK}/d)
run(1 "" settings get Missing --data-dir ${WORK}/d)
run(2 "" settings get Coins)
run(2 "" --bogus)
run(2 "" frobnicate)
run(2 "" campaign)
run(0 "campaign --data-dir DIR" --help)
run(2 "" settings get)
run(2 "" settings set Coins --data-dir ${WORK}/d)
run(2 "" settings dump --data-dir)
run(0 "^$" analytics dump --data-dir ${WORK}/d)
run(2 "" analytics dump)
run(2 "" analytics)
run(2 "" analytics upload --data-dir ${WORK}/d)

# A known key refuses a value of the other kind instead of storing a string
# the game would read as its default.
run(2 "" settings set Coins 99999999999 --data-dir ${WORK}/d)
run(2 "" settings set Coins many --data-dir ${WORK}/d)
run(2 "" settings set CurrentLevel 3 --string --data-dir ${WORK}/d)
run(0 "" settings set CheckPoint 12 --data-dir ${WORK}/d)
run(0 "^\"12\"$|^12$" settings get CheckPoint --data-dir ${WORK}/d)
run(0 "^7$" settings get Coins --data-dir ${WORK}/d)

# Reading commands create nothing, and a path that cannot be used is a
# clear failure, not a crash.
run(0 "^\\{\\}$" settings dump --data-dir ${WORK}/never)
run(1 "" settings get Coins --data-dir ${WORK}/never)
if(EXISTS ${WORK}/never)
  message(FATAL_ERROR "settings dump created ${WORK}/never")
endif()
file(CREATE_LINK ${WORK}/loop-b ${WORK}/loop-a SYMBOLIC)
file(CREATE_LINK ${WORK}/loop-a ${WORK}/loop-b SYMBOLIC)
run(1 "" settings dump --data-dir ${WORK}/loop-a)
run(1 "" settings set Coins 3 --data-dir ${WORK}/loop-a)

# Inputs that are not files, outputs that cannot be written and levels that
# do not load are reported, never hung on or passed as success.
run(1 "" run --level 1 --steps 5 --input ${WORK})
run(1 "" run --level 1 --steps 5 --input /dev/zero)
run(1 "" menu --steps 5 --input /dev/zero)
run(1 "" run --level 1 --steps 20 --trace /dev/full)
run(1 "" solve --level ${WORK}/missing.tmj)
run(1 "" solve --level 5abc)

# The menu runner writes the analytics outbox as the game does.
run(0 "" settings set Coins 5000 --data-dir ${WORK}/m)
file(WRITE ${WORK}/menu.txt "20 start\n80 shop\n140 buy-life-0\n")
run(0 "\"coins\":2600" menu --input ${WORK}/menu.txt --data-dir ${WORK}/m)
run(0 "^\\{\"name\":\"itemAcquired\".*\"Shop Levels\".*\"LIFE\"" analytics dump --data-dir ${WORK}/m)
