#pragma once

#include <string>

#include "service/OperationTable.h"
#include "service/ServiceContext.h"

namespace service::ops {

// Collaboration sets, their patterns and stamps and the placement rules, in the eyeglass
// and the sunglass form.
class CollaborationOperations {
 public:
  explicit CollaborationOperations(ServiceContext& context) : ctx_(context) {}
  void registerInto(OperationTable& table);

  // The set of an id in the eyeglass ("psGroups") or sunglass ("sunglassesPsGroups") list.
  const Json* findSet(const std::string& listKey, const std::string& psGroupId) const;
  // Whether now lies inside the set's publication window (start < now < end).
  bool published(const Json& set) const;

  static constexpr const char* kBuiltInSetId = "00000000";

 private:
  Json sets(const Json& request, const std::string& contentType, const std::string& listKey);
  Json items(const Json& request, const std::string& idsKey, const std::string& idKey,
             const std::string& fixtureKey, const std::string& replyKey);
  Json validations(const std::string& key);

  ServiceContext& ctx_;
};

}  // namespace service::ops
