// The one Java VM of a test process, started on first use with the stand-in
// host on its class path, and the fixture of tests that talk to the host.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/World.h"

namespace candytest {

// Starts the VM once per process (later calls return at once) and binds the
// host activity's natives to the callbacks this executable exports. False
// when no VM could be made.
bool ensureJvm();

// One recorded call of the host bridge.
struct HostCall {
  std::string name;
  std::vector<std::string> args;
};

// Controls of the stand-in host (org.gamehost.help.plugin.HostControl).
namespace host {
void reset();  // waits for pending answers, forgets calls and set answers
std::vector<HostCall> calls();
std::vector<HostCall> callsOf(const std::string& method);
void setLong(const std::string& method, int64_t value);
void setText(const std::string& method, const std::string& value);
void setNullText(const std::string& method);  // the method answers a null String
void setMissing(const std::string& method, bool missing = true);
void setDelayMillis(int64_t millis);
void setEcho(bool on);  // print each call to stdout (on by default)
void setPurchaseFails(bool fails);
void setPurchaseSilent(bool silent);  // the store never answers a purchase
void setPurchaseAnswer(const std::string& answer);
void setVideoAnswer(const std::string& answer);
void setUserId(const std::string& id);
void setVersionName(const std::string& name);
void setServerProgress(const std::string& progress);
// Blocks until every store and ad answer started so far has been delivered
// to the callbacks (not until the main thread handled it).
void awaitIdle();
}  // namespace host

// A fresh world plus the VM, with the host's record and answers reset, its
// answers immediate and its printing off.
class HostTest : public WorldTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace candytest
