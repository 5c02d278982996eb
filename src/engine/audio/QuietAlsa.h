// While one of these lives, the ALSA library's own error messages are
// dropped. ALSA writes a failed open straight to stderr, some twenty lines of
// configuration errors on a machine without a sound card, before SDL answers
// with an error of its own; the audio probe holds one of these so such a
// machine logs only the game's one "Sound is off" line.
//
// ALSA is reached at run time (it is SDL's library to load, not ours to link):
// without it there is nothing to quiet and this does nothing.
#pragma once

namespace mg::engine {

class QuietAlsa {
  public:
    QuietAlsa();
    // Gives ALSA back its own reporting.
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

  private:
    void* library_ = nullptr;
};

}  // namespace mg::engine
