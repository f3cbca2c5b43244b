// Time from the app's start to its login screen, with the school server announcing at its own pace
// (no interval given): the real `vindel` in a real window on a private X server (the person tier's
// rig), the real school server started just before it, as `scripts/run` does.
//   first start: nothing stored, so the app searches the network (the search ends after its quiet
//                time once the server's announcement was heard);
//   later start: the app closed and started again on the same storage: the stored choice.
//
//   bench_login_wait [runs] [--announce-interval-ms N]   (default 3 runs, the server's own interval)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "PersonRig.h"
#include "../BenchSupport.h"

using vindel::persontest::PersonRig;
using vindel::persontest::Shot;

namespace {

using vindel::bench::median;

bool loginShown(const Shot& s) {
    return s.share(340, 200, 240, 20, 0xFFFDF8) > 0.85 && s.share(370, 368, 50, 10, 0x80CA63, 30) > 0.5;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 3;
    std::string interval;  // empty: the server's default
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--announce-interval-ms" && i + 1 < argc) interval = argv[++i];
        else runs = std::max(1, std::atoi(argv[i]));
    }
    if (auto why = PersonRig::unavailable(); !why.empty()) {
        std::fprintf(stderr, "bench_login_wait: %s\n", why.c_str());
        return 1;
    }
    std::vector<double> first, later;
    for (int run = 0; run < runs; ++run) {
        PersonRig rig({"--announce-interval-ms", interval});
        double t0 = PersonRig::nowMs();
        if (!rig.waitForScreen("login-wait-first", loginShown, 60000)) {
            std::fprintf(stderr, "bench_login_wait: no login screen\n%s\n", rig.appOutput().c_str());
            return 1;
        }
        first.push_back(PersonRig::nowMs() - t0);
        rig.waitForStill("login-wait-first");
        rig.closeWindow();
        if (rig.waitForExit(20000) < 0) {
            std::fprintf(stderr, "bench_login_wait: the app did not exit\n");
            return 1;
        }
        t0 = PersonRig::nowMs();
        rig.startApp();
        if (!rig.waitForScreen("login-wait-later", loginShown, 60000)) {
            std::fprintf(stderr, "bench_login_wait: no login screen on the later start\n%s\n", rig.appOutput().c_str());
            return 1;
        }
        later.push_back(PersonRig::nowMs() - t0);
        std::printf("  run %d: first start %6.0f ms, later start %6.0f ms\n", run + 1, first.back(), later.back());
        std::fflush(stdout);
    }
    std::printf("app start to the login screen (real window, school server announcing every %s ms), median of %d:\n",
                interval.empty() ? "<default>" : interval.c_str(), runs);
    std::printf("  first start (network search)   %6.0f ms\n", median(first));
    std::printf("  later start (stored choice)    %6.0f ms\n", median(later));
    return 0;
}
