#pragma once
// Internal: the directory an errand left current (TakeCurrentDirectory), and the working
// directory of that moment, in the system's own text: it is current for as long as the working
// directory stays where it was (File Open moves it). Each system half keeps one.
#include <string>

namespace kronvel {

template <typename WorkingText> class TakenDirectory {
  public:
    // The taken directory while it is current; empty when the working directory is.
    const std::string& Now(const WorkingText& working) {
        if (this->working != working) {
            Forget();
        }
        return directory;
    }
    void Take(const std::string& directory, const WorkingText& working) {
        this->directory = directory;
        this->working = working;
    }
    void Forget() {
        directory.clear();
        working.clear();
    }

  private:
    std::string directory;
    WorkingText working;
};

} // namespace kronvel
