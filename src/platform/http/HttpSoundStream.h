#pragma once
// Sound streams over HTTP: installs the opener of runtime::SoundStream so that every stream
// fetches its address with this client (GET, no idle time-out) and plays on this sound system.
//
// The address must be http: or https:, else the stream cannot be made. The total is the answer's
// Content-Length (0 without one). A status other than 2xx, or a transfer failure, is an IO_ERROR
// (the failure's text and number; 2032 for a status). Both client and system must outlive every
// stream; uninstallSoundStreams() before they go.

namespace vindel::platform::runtime { class SoundSystem; }

namespace vindel::platform::http {

class HttpClient;

void installSoundStreams(HttpClient& client, runtime::SoundSystem* sounds);
void uninstallSoundStreams();

}  // namespace vindel::platform::http
