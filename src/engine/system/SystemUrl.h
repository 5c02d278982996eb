// SystemUrl: hands a link to the system's default handler (the browser, the
// mail program), through SDL. No policy here: which links the game may open
// is the caller's decision (platform/links/UrlOpener.h).
#pragma once

#include "base/Result.h"

#include <string>

namespace mg::engine {

// Fails, with SDL's reason, when the system could not take the link.
Status OpenUrlWithSystem(const std::string& url);

}  // namespace mg::engine
