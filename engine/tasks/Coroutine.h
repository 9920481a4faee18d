#pragma once

// The coroutine support types, in std for every compiler. The browser build's libc++ (LLVM 14, emscripten)
// has them only in <experimental/coroutine>, in std::experimental, which its clang also accepts: the names
// are brought into std there.
#ifndef __EMSCRIPTEN__
#include <coroutine>
#else
#include <experimental/coroutine>

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
