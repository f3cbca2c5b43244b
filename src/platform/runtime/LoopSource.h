#pragma once
// Something the loop polls each turn: sockets, HTTP transfers, the window's event queue.
//
// prepare() adds the file descriptors it waits on and may lower the wait (ms; -1 = no limit);
// dispatch() runs after the wait with the poll results of its own descriptors (revents filled in).
// dispatch() is called every turn, also when none of its descriptors is ready, so a source
// with internal time-outs can act on them.
// wantsTurn(): the source has work it can do now (a request just made, a report waiting); the loop
// then serves the sources again before it draws a frame, so that work does not wait for one.
// awaitsAnswer(): something it sent a moment ago is about to be answered (a request to a near
// server); the loop may hold a due frame back a few ms for it, so a chain of requests is not paced
// by the frames.

#include <poll.h>

#include <span>
#include <vector>

namespace vindel::platform::runtime {

class LoopSource {
public:
    virtual ~LoopSource() = default;
    virtual void prepare(std::vector<pollfd>& fds, int& timeoutMs) = 0;
    virtual void dispatch(std::span<const pollfd> fds) = 0;
    virtual bool wantsTurn() const { return false; }
    virtual bool awaitsAnswer() const { return false; }
};

}  // namespace vindel::platform::runtime
