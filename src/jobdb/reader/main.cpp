#include "jobdb/reader/framewriter.h"
#include "jobdb/reader/tablereader.h"
#include "jobdb/readerprotocol.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#ifdef VORNEL_READER_FAULTS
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
// Test builds only: misbehave the way a damaged file can make the reader misbehave.
void actOnFault(reader::FrameWriter &out)
{
    const char *fault = std::getenv("VORNEL_READER_FAULT");
    if (!fault)
        return;
    if (std::strcmp(fault, "cut") == 0) {
        // A stream that stops inside a frame, from a reader that exits as if done.
        out.cutAfter(100);
        return;
    }
    if (std::strcmp(fault, "slow") == 0) {
        // A healthy answer that takes its time, as a large file on a slow share does.
        sleep(1);
        return;
    }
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
        std::exit(jobdb::protocol::ExitDone);
    } else if (std::strcmp(fault, "silent") == 0) {
        std::exit(jobdb::protocol::ExitDone);
    }
}
#endif

// The limits go on before libmdb sees the file: on a damaged file it can loop
// for ever or allocate without end, and then the kernel stops it.
bool applyLimit(int resource, const char *value, rlim_t headroom)
{
    char *end = nullptr;
    const unsigned long long limit = std::strtoull(value, &end, 10);
    if (end == value || *end != '\0' || limit == 0)
        return false;
    const rlimit bounds{rlim_t(limit), rlim_t(limit) + headroom};
    return setrlimit(resource, &bounds) == 0;
}

bool parsePid(const char *value, pid_t &pid)
{
    char *end = nullptr;
    const long number = std::strtol(value, &end, 10);
    if (end == value || *end != '\0' || number <= 0)
        return false;
    pid = pid_t(number);
    return true;
}

std::vector<std::string> splitAtCommas(const char *text)
{
    std::vector<std::string> parts;
    std::string part;
    for (const char *c = text;; ++c) {
        if (*c == ',' || *c == '\0') {
            parts.push_back(part);
            part.clear();
            if (*c == '\0')
                return parts;
        } else {
            part += *c;
        }
    }
}

// The rows asked for, from the descriptor the program named: per row u32
// page and u16 slot.
bool readRows(const char *text, std::vector<reader::RowLocator> &rows)
{
    char *end = nullptr;
    const long fd = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || fd != jobdb::protocol::InputDescriptor)
        return false;
    std::string input;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(int(fd), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        input.append(buffer, std::size_t(got));
    }
    ::close(int(fd));
    constexpr std::size_t Size = jobdb::protocol::RowLocatorBytes;
    if (input.empty() || input.size() % Size != 0)
        return false;
    for (std::size_t at = 0; at < input.size(); at += Size) {
        const auto *p = reinterpret_cast<const unsigned char *>(input.data() + at);
        rows.push_back(
            reader::RowLocator{std::uint32_t(p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24),
                               std::uint16_t(p[4] | p[5] << 8)});
    }
    return true;
}

// For the benchmark: this process's own peak, which getrusage cannot give, as
// Linux counts the spawning program's pages in a spawned child's maximum.
void reportPeakMemory()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            std::fprintf(stderr, "peak %s", line + 6);
    }
    std::fclose(status);
}

// What the options before FILE and TABLE ask for.
struct Options
{
    bool peakMemory = false;
    pid_t parent = 0;
    reader::ReadRequest request;
};

// Applies one option (the limits at once); false for one not understood.
bool applyOption(const char *option, Options &options)
{
    if (std::strcmp(option, "--peak-memory") == 0) {
        options.peakMemory = true;
        return true;
    }
    if (std::strncmp(option, "--memory-limit=", 15) == 0)
        return applyLimit(RLIMIT_AS, option + 15, 0);
    if (std::strncmp(option, "--time-limit=", 13) == 0)
        return applyLimit(RLIMIT_CPU, option + 13, 1);
    if (std::strncmp(option, "--parent=", 9) == 0)
        return parsePid(option + 9, options.parent);
    if (std::strncmp(option, "--keys=", 7) == 0) {
        std::vector<std::string> &keys = options.request.keyColumns;
        keys = splitAtCommas(option + 7);
        return !keys.empty() && !keys[0].empty();
    }
    if (std::strncmp(option, "--texts=", 8) == 0) {
        std::vector<std::string> &texts = options.request.textColumns;
        texts = splitAtCommas(option + 8);
        return !texts.empty() && !texts[0].empty();
    }
    if (std::strncmp(option, "--rows-from=", 12) == 0)
        return readRows(option + 12, options.request.rows);
    return false;
}

} // namespace

// vornel-mdb-reader [--memory-limit=BYTES] [--time-limit=SECONDS] [--parent=PID] [--peak-memory]
//                   [--keys=COLUMN,... [--texts=COLUMN,...] | --rows-from=3] FILE TABLE
// Writes the table's rows to stdout as the stream of readerprotocol.h. FILE may
// be /proc/self/fd/0, the file the program opened and checked. --parent names
// the program that started the reader; the reader ends with it. --peak-memory
// writes the reader's peak resident size to stderr at the end. --keys and --rows
// ask for a keys scan or for some rows only, --texts for texts with the keys
// (see ReadRequest).
int main(int argc, char **argv)
{
    // A crash on a damaged file must not leave a core file in the user's folder,
    // and a reader whose program was killed must not go on reading.
    const rlimit noCore{0, 0};
    if (setrlimit(RLIMIT_CORE, &noCore) != 0 || prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        return jobdb::protocol::ExitSetupFailed;

    int next = 1;
    Options options;
    for (; next < argc && std::strncmp(argv[next], "--", 2) == 0; ++next) {
        if (!applyOption(argv[next], options)) {
            std::fprintf(stderr, "vornel-mdb-reader: bad option %s\n", argv[next]);
            return jobdb::protocol::ExitSetupFailed;
        }
    }
    if (argc - next != 2) {
        std::fprintf(stderr, "usage: vornel-mdb-reader [--memory-limit=BYTES] [--time-limit=SECONDS] "
                             "[--parent=PID] [--peak-memory] [--keys=COLUMN,... [--texts=COLUMN,...] | "
                             "--rows-from=3] "
                             "FILE TABLE\n");
        return jobdb::protocol::ExitUsage;
    }
    // A program that ended before the death signal was set up can no longer send it.
    if (options.parent > 0 && getppid() != options.parent)
        return jobdb::protocol::ExitSetupFailed;
    const int stream = takeStdoutForStream();
    if (stream < 0)
        return jobdb::protocol::ExitSetupFailed;
    // Object names come from libmdb as UTF-8; values are decoded here.
    unsetenv("MDB_ICONV");
    setenv("MDB_JET3_CHARSET", "CP1252", 1);

    reader::FrameWriter out(stream);
#ifdef VORNEL_READER_FAULTS
    actOnFault(out);
#endif
    reader::streamTable(argv[next], argv[next + 1], options.request, out);
    out.flush();
    if (options.peakMemory)
        reportPeakMemory();
    // Freeing libmdb's structures only costs time and could trip on a damaged file.
    _exit(jobdb::protocol::ExitDone);
}
