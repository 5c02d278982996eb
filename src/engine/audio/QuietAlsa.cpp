/*
 * Looks ALSA's error-handler setter up by name at run time, installs an empty handler through it
 * on construction and restores the default on destruction, before the library handle is closed.
 */
#include "engine/audio/QuietAlsa.h"

#include <dlfcn.h>

namespace mg::engine {
namespace {

// ALSA's snd_lib_error_handler_t; a null handler restores ALSA's default.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void DropAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
                   const char* /*format*/, ...) {}

// Null without the library, and dlsym also gives null when it lacks the symbol, so both callers
// test the result before calling it.
SetAlsaErrorHandler Setter(void* library) {
    return library != nullptr
               ? reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))
               : nullptr;
}

}  // namespace

QuietAlsa::QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
    if (const SetAlsaErrorHandler set = Setter(library_)) {
        set(&DropAlsaError);
    }
}

QuietAlsa::~QuietAlsa() {
    if (const SetAlsaErrorHandler set = Setter(library_)) {
        set(nullptr);
    }
    if (library_ != nullptr) {
        dlclose(library_);
    }
}

}  // namespace mg::engine
