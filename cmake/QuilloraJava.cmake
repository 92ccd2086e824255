# The Java side of printing: the JDK that builds the print engine, the
# library jars the engine runs on (Debian's PDFBox 2, FontBox, Commons
# Logging, ZXing core; ASM only at build time) and the JVM library the
# program loads at run time. jni.h is used at compile time; libjvm is never
# linked, only its path is recorded as the default JVMPATH.

find_package(Java 17 REQUIRED COMPONENTS Runtime Development)
include(UseJava)

# Take jni.h and libjvm from the JDK whose javac builds the engine.
get_filename_component(_quillora_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
get_filename_component(_quillora_jdk "${_quillora_javac}" DIRECTORY)
get_filename_component(_quillora_jdk "${_quillora_jdk}" DIRECTORY)
set(JAVA_HOME "${_quillora_jdk}")
find_package(JNI)
if(NOT JNI_INCLUDE_DIRS OR NOT JAVA_JVM_LIBRARY)
    message(FATAL_ERROR "jni.h or libjvm not found in the JDK at ${_quillora_jdk}")
endif()
set(QUILLORA_JNI_INCLUDE_DIRS ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
set(QUILLORA_JVM_LIBRARY "${JAVA_JVM_LIBRARY}")

set(_quillora_jar_dirs /usr/share/java)
find_jar(QUILLORA_PDFBOX_JAR NAMES pdfbox2 PATHS ${_quillora_jar_dirs})
find_jar(QUILLORA_FONTBOX_JAR NAMES fontbox2 PATHS ${_quillora_jar_dirs})
find_jar(QUILLORA_LOGGING_JAR NAMES commons-logging PATHS ${_quillora_jar_dirs})
find_jar(QUILLORA_ZXING_JAR NAMES core PATHS ${_quillora_jar_dirs})
find_jar(QUILLORA_ASM_JAR NAMES asm PATHS ${_quillora_jar_dirs})
find_jar(QUILLORA_ASM_COMMONS_JAR NAMES asm-commons PATHS ${_quillora_jar_dirs})
find_jar(QUILLORA_ASM_TREE_JAR NAMES asm-tree PATHS ${_quillora_jar_dirs})
foreach(j PDFBOX FONTBOX LOGGING ZXING ASM ASM_COMMONS ASM_TREE)
    if(NOT QUILLORA_${j}_JAR)
        message(FATAL_ERROR "The print engine needs a jar that was not found (${j}); see tools/setup.sh")
    endif()
endforeach()

set(QUILLORA_ENGINE_JAR_NAME quillora-print.jar)
set(QUILLORA_ENGINE_LIB_JARS ${QUILLORA_PDFBOX_JAR} ${QUILLORA_FONTBOX_JAR} ${QUILLORA_LOGGING_JAR}
    ${QUILLORA_ZXING_JAR})
string(JOIN ":" QUILLORA_ENGINE_LIB_CLASSPATH ${QUILLORA_ENGINE_LIB_JARS})
