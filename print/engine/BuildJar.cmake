# Compiles every .java file of the source folders into a jar (run with cmake -P).
#   SOURCES    source folders, separated by "|"
#   CLASSPATH  class path for javac (":"-separated, may be empty)
#   CLASSES    scratch folder for the classes (emptied first)
#   JAR_FILE   the jar to make
#   JAVAC, JAR, JAVA   the JDK tools
#   RENAME_CP  when set: run quillora.build.RenameBridge from this class path
#              on the classes before they are packed
#   RESOURCES  files copied into the jar, separated by "|", each "file>folder/in/jar"
#   MAIN_CLASS when set: the jar's entry point

string(REPLACE "|" ";" source_dirs "${SOURCES}")
set(sources)
foreach(dir ${source_dirs})
    file(GLOB_RECURSE found "${dir}/*.java")
    list(APPEND sources ${found})
endforeach()
list(SORT sources)
if(NOT sources)
    message(FATAL_ERROR "no Java sources in ${SOURCES}")
endif()

file(REMOVE_RECURSE "${CLASSES}")
file(MAKE_DIRECTORY "${CLASSES}")
set(argfile "${CLASSES}.sources")
string(REPLACE ";" "\n" lines "${sources}")
file(WRITE "${argfile}" "${lines}\n")

set(cp_args)
if(CLASSPATH)
    set(cp_args -classpath "${CLASSPATH}")
endif()
execute_process(
    COMMAND "${JAVAC}" -encoding UTF-8 --release 17 -nowarn -Xlint:none -d "${CLASSES}" ${cp_args} "@${argfile}"
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "javac failed (${rc})")
endif()

if(RENAME_CP)
    execute_process(COMMAND "${JAVA}" -cp "${RENAME_CP}" quillora.build.RenameBridge "${CLASSES}" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "renaming the engine's entry methods failed (${rc})")
    endif()
endif()

if(RESOURCES)
    string(REPLACE "|" ";" resources "${RESOURCES}")
    foreach(r ${resources})
        string(REPLACE ">" ";" parts "${r}")
        list(GET parts 0 src)
        list(GET parts 1 dest)
        file(COPY "${src}" DESTINATION "${CLASSES}/${dest}")
    endforeach()
endif()

set(tmp "${JAR_FILE}.tmp")
file(REMOVE "${tmp}")
if(MAIN_CLASS)
    set(jar_args --create --file "${tmp}" --main-class "${MAIN_CLASS}" -C "${CLASSES}" .)
else()
    set(jar_args --create --file "${tmp}" -C "${CLASSES}" .)
endif()
execute_process(COMMAND "${JAR}" ${jar_args} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "jar failed (${rc})")
endif()
file(RENAME "${tmp}" "${JAR_FILE}")
