#include "app/piped_name.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/creature_name.hpp"

namespace {

enum class byte_read { byte, ended, failed };

byte_read next_byte(key_reader& keys, unsigned char& byte) {
    if (keys.next == keys.size) {
        ssize_t got = 0;
        do {
            got = ::read(keys.fd, keys.buffer.data(), keys.buffer.size());
        } while (got < 0 && errno == EINTR);
        if (got < 0) return byte_read::failed;
        if (got == 0) return byte_read::ended;
        keys.next = 0;
        keys.size = static_cast<std::size_t>(got);
    }
    byte = keys.buffer[keys.next++];
    return byte_read::byte;
}

bool is_regular_file(int fd) {
    struct stat entry {};
    return ::fstat(fd, &entry) == 0 && S_ISREG(entry.st_mode);
}

// After a carriage return, takes the line feed of a CR LF line end, so that the next reader of
// a file starts on the next line. It reads ahead for it only from a regular file, where a read
// cannot wait: the writer of a pipe may be waiting for the program.
void take_line_feed_after_return(key_reader& keys) {
    if (keys.next == keys.size && !is_regular_file(keys.fd)) return;
    unsigned char byte = 0;
    if (next_byte(keys, byte) == byte_read::byte && byte != '\n') --keys.next;
}

}  // namespace

piped_line read_first_line(key_reader& keys) {
    piped_line line;
    bool decided = false;  // the name is refused, whatever follows
    for (;;) {
        // Once the name is decided nothing more is read, so that endless input cannot hold the
        // program; the rest of the line is taken only as far as it was read already, to show
        // the name in the message as --name would.
        if (decided && keys.next == keys.size) {
            line.cut = true;
            return line;
        }
        unsigned char byte = 0;
        switch (next_byte(keys, byte)) {
            case byte_read::failed:
                return {.text = {}, .cut = false, .read_error = errno};
            case byte_read::ended:
                return line;
            case byte_read::byte:
                break;
        }
        if (byte == '\n') return line;
        if (byte == '\r') {
            take_line_feed_after_return(keys);
            return line;
        }
        if (line.text.size() == most_line_bytes) {
            line.cut = true;
            return line;
        }
        line.text += static_cast<char>(byte);
        decided = decided || refused_whatever_follows(line.text);
    }
}
