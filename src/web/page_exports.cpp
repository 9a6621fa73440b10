// What the page asks of the core about what a person typed: the same reading as `play`'s.

#include <emscripten/emscripten.h>

#include <string>

#include "text/page_json.hpp"
#include "text/typed_text.hpp"
#include "web/give.hpp"

using namespace safe_puzzle;
using namespace safe_puzzle::web;

extern "C" {

// `text` as `play` reads it before its rules: full-width digits and commas as ASCII ones, any
// white space as a space. The page passes every typed code and list of guesses through it.
EMSCRIPTEN_KEEPALIVE const char* web_typed(const char* text) {
  return give(JsonObject().add("ok", true).add("text", normalize_typed_text(text)).text());
}

}  // extern "C"
