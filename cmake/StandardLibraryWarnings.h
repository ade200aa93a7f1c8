// Given to every source when clang compiles against libstdc++.
//
// libstdc++ 12 deprecates std::get_temporary_buffer but still calls it itself, from the buffer that stable_sort,
// stable_partition and inplace_merge work in. clang then reports that call, inside the library's own header, wherever
// one of those algorithms is used, and -Werror turns it into a failed build. Later libstdc++ releases silence the
// warning there themselves. This does the same for that one header and nothing else: the state of a warning follows
// the place in the source it is raised at, so a use of anything deprecated in the game's own code is still an error.
#pragma once

#include <version>

#if defined(__clang__) && defined(__GLIBCXX__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <bits/stl_tempbuf.h>
#pragma clang diagnostic pop
#endif
