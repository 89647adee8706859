#pragma once

#include <string>
#include <vector>

namespace engine {

// Parses the content files a little at a time before they are wanted, so that the launch logo hides most of the
// battle's loading and no screen has to wait for its file.
class ReadAhead {
public:
    ReadAhead();

    // Stops after the first file that takes it past this time.
    void Work(double seconds);

private:
    // Each folder is listed once the files before it are read, so that making the read-ahead costs the start nothing.
    std::vector<std::string> folders;
    std::vector<std::string> waiting;
};

}  // namespace engine
