/*
 * Sends the same bad input or fault to each operation the service lists, so a newly listed
 * operation is covered without a change here. A snapshot of the storage files before and after
 * shows that a refused call writes nothing. One helper hides whether an operation answers at once
 * or by an event.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "ServiceFixture.h"

namespace service::testing {
namespace {

class EveryOperationTest : public ServiceFixture {
 protected:
  // Every file of the service's storage folder with its bytes.
  std::map<std::string, std::string> storageSnapshot() {
    // Keyed by path with the bytes as value, so comparing two snapshots finds added, removed and
    // changed files.
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(storage)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      out[e.path().string()] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
  }

  // The one answer of a call: the synchronous result, or the status event of an asynchronous one.
  Json answer(const std::string& name, const std::string& request) {
    // The counter makes each id unique, so an event left from an earlier call of the same
    // operation cannot match.
    const std::string id = name + "-x" + std::to_string(++counter);
    auto sync = service->call(name, request, id);
    loop.runPending();
    // An event is preferred to the direct result, because an asynchronous operation may return one
    // as well. With neither, the answer is a null Json.
    for (const auto& e : events)
      if (e.code == id) return Json::parse(e.level);
    return sync ? Json::parse(*sync) : Json();
  }
};

TEST_F(EveryOperationTest, MalformedRequestIsRefusedWithAMessageAndChangesNothing) {
  sync("getUuid");  // the device id exists before the snapshot
  const auto before = storageSnapshot();
  for (const auto& name : service->operationNames()) {
    // The text goes to the service unparsed; it could not be built as a Json value first.
    for (const char* text : {"{not json", "[1,"}) {
      const Json r = answer(name, text);
      EXPECT_EQ(code(r), 2) << name << " " << text;
      EXPECT_FALSE(r["error"].value("message", "").empty()) << name;
    }
  }
  EXPECT_EQ(storageSnapshot(), before);
}

TEST_F(EveryOperationTest, EveryOperationAnswersEachFaultAndChangesNothing) {
  sync("getUuid");
  const auto before = storageSnapshot();
  const std::pair<const char*, int> faults[] = {{"offline", 1}, {"maintenance", 4}, {"stock", 8}, {"publication", 9}, {"7", 7}};
  for (const auto& [fault, expected] : faults) {
    // Clears the fault of the last round so that only the one under test is active; "*=" sets it
    // for all operations.
    service->faults().clear();
    service->faults().apply(std::string("*=") + fault);
    for (const auto& name : service->operationNames()) {
      // An empty request lacks fields that some operations require. The fault's code is still
      // expected, so the fault must be answered before the request is checked.
      const Json r = answer(name, "{}");
      EXPECT_EQ(code(r), expected) << name << " " << fault;
      EXPECT_FALSE(r["error"].value("message", "").empty()) << name;
      if (expected == 1) {
        EXPECT_NE(r["error"]["message"].get<std::string>().find("オフラインです"), std::string::npos) << name;
      }
    }
  }
  EXPECT_EQ(storageSnapshot(), before);
}

}  // namespace
}  // namespace service::testing
