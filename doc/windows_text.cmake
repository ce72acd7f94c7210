# Writes the manual page as the text file that Windows users read beside the program: without the
# sections about Linux alone, as plain text (no emphasis, lines ragged on the right and never
# hyphenated, no running heads), in UTF-8 with a byte-order mark and with Windows line ends, as
# Notepad reads it.
# Usage: cmake -DGROFF=... -DPAGE=ardoisine.6 -DTEXT=LISEZMOI.txt -P windows_text.cmake
set(LinuxOnly ENVIRONNEMENT "VOIR AUSSI")

file(READ "${PAGE}" Page)
foreach(Section IN LISTS LinuxOnly)
    string(FIND "${Page}" "\n.SH ${Section}\n" Start)
    if(Start EQUAL -1)
        message(FATAL_ERROR "${PAGE} has no section ${Section}")
    endif()
    string(SUBSTRING "${Page}" 0 ${Start} Before)
    math(EXPR Start "${Start} + 1")
    string(SUBSTRING "${Page}" ${Start} -1 Rest)
    string(FIND "${Rest}" "\n.SH " Next)
    if(Next EQUAL -1)
        set(Page "${Before}\n")
    else()
        string(SUBSTRING "${Rest}" ${Next} -1 After)
        set(Page "${Before}${After}")
    endif()
endforeach()
file(WRITE "${TEXT}.man" ".ad l\n${Page}")

execute_process(
    COMMAND "${GROFF}" -K utf8 -man -rHY=0 -Tutf8 -P-cbou "${TEXT}.man"
    OUTPUT_VARIABLE Text
    COMMAND_ERROR_IS_FATAL ANY
)
file(REMOVE "${TEXT}.man")
# The heads are the first and the last line.
string(STRIP "${Text}" Text)
string(FIND "${Text}" "\n" BodyStart)
string(FIND "${Text}" "\n" BodyEnd REVERSE)
math(EXPR BodyLength "${BodyEnd} - ${BodyStart}")
string(SUBSTRING "${Text}" ${BodyStart} ${BodyLength} Text)
string(STRIP "${Text}" Text)
string(REPLACE "\n" "\r\n" Text "${Text}\n")
string(ASCII 239 187 191 ByteOrderMark)
file(WRITE "${TEXT}" "${ByteOrderMark}${Text}")
