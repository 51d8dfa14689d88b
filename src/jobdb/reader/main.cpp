#include "framewriter.h"
#include "tablereader.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#ifdef VORNEL_READER_FAULTS
#include <csignal>
#include <cstring>
#include <new>
#include <string>
#include <vector>
#endif

namespace {

// The stream gets its own descriptor and stdout goes to /dev/null, so that
// nothing libmdb prints can end up inside the stream.
int takeStdoutForStream()
{
    const int stream = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (stream < 0 || devNull < 0 || dup2(devNull, STDOUT_FILENO) < 0)
        return -1;
    close(devNull);
    return stream;
}

#ifdef VORNEL_READER_FAULTS
// Test builds only: misbehave the way a damaged file makes libmdb misbehave.
void actOnFault(reader::FrameWriter &out)
{
    const char *fault = std::getenv("VORNEL_READER_FAULT");
    if (!fault)
        return;
    out.writeMagic();
    out.flush();
    if (std::strcmp(fault, "crash") == 0) {
        std::raise(SIGSEGV);
    } else if (std::strcmp(fault, "hang") == 0) {
        for (;;)
            pause();
    } else if (std::strcmp(fault, "spin") == 0) {
        for (;;)
            __asm__ volatile("");
    } else if (std::strcmp(fault, "oom") == 0) {
        std::vector<char *> blocks;
        for (;;) {
            char *block = new char[1 << 20];
            std::memset(block, 1, 1 << 20);
            blocks.push_back(block);
        }
    } else if (std::strcmp(fault, "garbage") == 0) {
        unsigned state = 12345;
        std::string noise(4096, '\0');
        for (char &c : noise) {
            state = state * 1103515245u + 12345u;
            c = static_cast<char>(state >> 16);
        }
        out.putBytes(noise);
        out.flush();
        std::exit(0);
    } else if (std::strcmp(fault, "silent") == 0) {
        std::exit(0);
    }
}
#endif

} // namespace

// vornel-mdb-reader FILE TABLE: writes the table's rows to stdout as the stream
// of readerprotocol.h. FILE may be /dev/stdin or /proc/self/fd/N.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vornel-mdb-reader FILE TABLE\n");
        return 64;
    }
    const int stream = takeStdoutForStream();
    if (stream < 0)
        return 2;
    // Object names come from libmdb as UTF-8; values are decoded here.
    unsetenv("MDB_ICONV");
    setenv("MDB_JET3_CHARSET", "CP1252", 1);

    reader::FrameWriter out(stream);
#ifdef VORNEL_READER_FAULTS
    actOnFault(out);
#endif
    reader::streamTable(argv[1], argv[2], out);
    out.flush();
    // Freeing libmdb's structures only costs time and could trip on a damaged file.
    _exit(0);
}
