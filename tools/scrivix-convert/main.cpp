// scrivix-convert: keeps LibreOffice loaded (LibreOfficeKit) and converts
// documents on request, so a conversion costs a few hundredths of a second
// instead of a LibreOffice start. The program runs it as a child process: a
// crash of LibreOffice ends this process, never the window.
//
// Usage: scrivix-convert INSTALL_FOLDER PROFILE_URL
//   INSTALL_FOLDER  LibreOffice's program folder (/usr/lib/libreoffice/program)
//   PROFILE_URL     a file:// URL of a profile folder of its own
//
// Talk, one line each way, on standard input and output:
//   -> "ready" once LibreOffice is loaded, or "failed MESSAGE" and the end
//   <- "convert INPUT_URL FORMAT OUTPUT_URL"   (URLs percent-encoded: no blanks)
//   -> "done", or "failed MESSAGE"
// The end of standard input ends the program.

#include <LibreOfficeKit/LibreOfficeKit.hxx>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

// LibreOffice writes warnings to standard output; replies go to a copy of it
// made before LibreOffice is loaded, and its own output goes to standard error.
FILE* takeReplyChannel()
{
    const int replies = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return fdopen(replies, "w");
}

void reply(FILE* channel, const std::string& line)
{
    std::string text = line;
    for (char& c : text) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    std::fputs((text + '\n').c_str(), channel);
    std::fflush(channel);
}

std::string officeError(lok::Office& office, const char* fallback)
{
    char* error = office.getError();
    std::string text = error && *error ? error : fallback;
    if (error)
        office.freeError(error);
    return text;
}

std::string
convert(lok::Office& office, const std::string& input, const std::string& format, const std::string& output)
{
    const std::unique_ptr<lok::Document> document(office.documentLoad(input.c_str()));
    if (!document)
        return officeError(office, "LibreOffice could not open the document");
    if (!document->saveAs(output.c_str(), format.c_str()))
        return officeError(office, "LibreOffice could not write the document");
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    FILE* replies = takeReplyChannel();
    if (!replies)
        return 2;
    if (argc != 3) {
        reply(replies, "failed usage: scrivix-convert INSTALL_FOLDER PROFILE_URL");
        return 2;
    }
    const std::unique_ptr<lok::Office> office(lok::lok_cpp_init(argv[1], argv[2]));
    if (!office) {
        reply(replies, std::string("failed LibreOfficeKit could not be loaded from ") + argv[1]);
        return 1;
    }
    reply(replies, "ready");

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command, input, format, output;
        words >> command >> input >> format >> output;
        if (command != "convert" || output.empty()) {
            reply(replies, "failed not understood: " + line);
            continue;
        }
        const std::string problem = convert(*office, input, format, output);
        reply(replies, problem.empty() ? std::string("done") : "failed " + problem);
    }
    // LibreOffice's own shut-down can take long or fail; the system frees
    // what it holds, and the profile folder is the caller's.
    std::fflush(nullptr);
    _exit(0);
}
