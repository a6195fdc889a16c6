// The used-pattern record: what is recorded where, and its file and order forms.
#include <gtest/gtest.h>

#include <functional>

#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/framework/utils/Error.h"

namespace vesk::testing {
namespace {

using datas::custom::collaboration::UsePsData;
using Json = UsePsData::Json;

Json ids(std::initializer_list<const char*> list) {
  // Starting from an explicit array makes ids({}) an empty array. A default Json value is null and
  // would not compare equal to it.
  Json a = Json::array();
  for (const char* id : list) a.push_back(id);
  return a;
}

TEST(UsePsDataTest, RecordingCases) {
  struct Case {
    const char* what;
    // The steps run on a new record for each case, so the cases do not depend on their order.
    std::function<void(UsePsData&)> steps;
    bool has;
    // The order form, keyed by id with the places that hold it. As the cases show, 1stLeft and
    // 1stRight are the inner faces, 2ndLeft and 2ndRight the outer ones, and Lens the lens stamps.
    Json sdk;
    Json innerLeft, innerRight, outerLeft, outerRight;
  };
  const std::string stripe = std::string("original_") + "stripe";
  const Case cases[] = {
      {"a new record", [](UsePsData&) {}, false, Json::object(), ids({}), ids({}), ids({}), ids({})},
      {"a texture on both outer faces", [&](UsePsData& u) { u.addCollaborationPattern("outer_both", stripe); }, true,
       Json{{stripe, ids({"2ndLeft", "2ndRight"})}}, ids({}), ids({}), ids({"original_stripe"}),
       ids({"original_stripe"})},
      {"one id twice on one face",
       [](UsePsData& u) {
         u.addCollaborationPattern("inner_left", "P1");
         // The face's list keeps both entries, so removing the last one would leave the other. The
         // order form still names the place once.
         u.addCollaborationPattern("inner_left", "P1");
       },
       true, Json{{"P1", ids({"1stLeft"})}}, ids({"P1", "P1"}), ids({}), ids({}), ids({})},
      {"one id on a face and on the lens stamps",
       [](UsePsData& u) {
         // The stamp is recorded first, yet 1stRight comes before Lens in the expected result: the
         // places have a fixed order that does not follow the calls.
         u.addCollaborationStampForSunglass("X");
         u.addCollaborationPattern("inner_right", "X");
       },
       true, Json{{"X", ids({"1stRight", "Lens"})}}, ids({}), ids({"X"}), ids({}), ids({})},
      {"removing the last of both inner faces",
       [](UsePsData& u) {
         u.addCollaborationPattern("inner_left", "A");
         u.addCollaborationPattern("inner_both", "B");
         // The last entry goes from each inner face on its own: the left list [A, B] becomes [A]
         // and the right list [B] becomes empty.
         u.removeLastCollaborationPattern("inner_both");
       },
       true, Json{{"A", ids({"1stLeft"})}}, ids({"A"}), ids({}), ids({}), ids({})},
      {"removing the last of both outer faces when only one holds it",
       [](UsePsData& u) {
         u.addCollaborationPattern("outer_right", "A");
         u.addCollaborationPattern("inner_left", "C");
         // The left list is empty at this point, which must not keep the right one from losing its
         // entry. The second round tries it the other way about, and C on the inner face stays
         // throughout.
         u.removeLastCollaborationPattern("outer_both");
         u.addCollaborationPattern("outer_left", "B");
         u.removeLastCollaborationPattern("outer_both");
       },
       true, Json{{"C", ids({"1stLeft"})}}, ids({"C"}), ids({}), ids({}), ids({})},
      {"removing from empty lists and other parts",
       [](UsePsData& u) {
         u.addCollaborationPattern("outer_right", "A");
         // Removing from the empty left face must not fall back on the right one, so A stays.
         // Adding to a part that is not one of the faces records nothing.
         u.removeLastCollaborationPattern("outer_left");
         u.removeLastCollaborationPattern("none");
         u.addCollaborationPattern("none", "B");
         u.addCollaborationPattern("sunglass_front", "B");
       },
       true, Json{{"A", ids({"2ndRight"})}}, ids({}), ids({}), ids({}), ids({"A"})},
      {"only a lens pattern", [](UsePsData& u) { u.addCollaborationPatternForSunglass("L"); }, true, Json::object(),
       ids({}), ids({}), ids({}), ids({})},
      {"an empty id records nothing, also for both faces",
       [](UsePsData& u) {
         // The id is refused before either face is touched: after the exception the record still
         // counts as empty, with no entry left on one side.
         EXPECT_THROW(u.addCollaborationPattern("outer_both", ""), framework::utils::Error);
         EXPECT_THROW(u.addCollaborationStampForSunglass(""), framework::utils::Error);
         EXPECT_THROW(u.addCollaborationPatternForSunglass(""), framework::utils::Error);
       },
       false, Json::object(), ids({}), ids({}), ids({}), ids({})},
      {"clear empties everything",
       [](UsePsData& u) {
         u.addCollaborationPattern("outer_both", "A");
         u.addCollaborationStampForSunglass("S");
         u.clear();
       },
       false, Json::object(), ids({}), ids({}), ids({}), ids({})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UsePsData u;
    c.steps(u);
    // has() and the order form answer different questions. A lens pattern alone makes has() true,
    // while the order form stays empty.
    EXPECT_EQ(u.has(), c.has);
    EXPECT_EQ(u.toSdkObject(), c.sdk);
    const Json o = u.toObject();
    EXPECT_EQ(o["patterns"]["patternInnerLeft"], c.innerLeft);
    EXPECT_EQ(o["patterns"]["patternInnerRight"], c.innerRight);
    EXPECT_EQ(o["patterns"]["patternOuterLeft"], c.outerLeft);
    EXPECT_EQ(o["patterns"]["patternOuterRight"], c.outerRight);
    // Both groups have five entries, four for the faces and one for the lens, and they are written
    // even when empty.
    EXPECT_EQ(o["patterns"].size(), 5u);
    EXPECT_EQ(o["stamps"].size(), 5u);
    // None of the steps above puts a stamp on a face, so these four lists have to be present and
    // empty in each case.
    for (const char* k : {"stampInnerLeft", "stampInnerRight", "stampOuterLeft", "stampOuterRight"})
      EXPECT_EQ(o["stamps"][k], ids({}));
  }
}

TEST(UsePsDataTest, ObjectFormReadsBackAndToleratesPartialForms) {
  UsePsData a;
  a.addCollaborationPattern("inner_both", "P1");
  a.addCollaborationPattern("outer_left", "original_aloha");
  a.addCollaborationPatternForSunglass("L1");
  a.addCollaborationStampForSunglass("S1");
  UsePsData b;
  b.fromObject(a.toObject());
  EXPECT_EQ(b.toObject(), a.toObject());

  // Without "patterns" the pattern lists stay; without "stamps" the lens stamps stay.
  UsePsData c = a;
  // The two groups are read independently, so a form with stamps alone replaces the lens stamps
  // and keeps P1 and the other patterns.
  c.fromObject(Json{{"stamps", {{"stampLens", ids({"S2"})}}}});
  EXPECT_EQ(c.patternInnerLeft(), a.patternInnerLeft());
  EXPECT_EQ(c.stampLens(), std::vector<std::string>{"S2"});
  // Once "patterns" is present the group is replaced as a whole. Only the outer left list is given
  // here, so P1 disappears from the inner left one.
  c.fromObject(Json{{"patterns", {{"patternOuterLeft", ids({"Q"})}}}});
  EXPECT_EQ(c.patternOuterLeft(), std::vector<std::string>{"Q"});
  EXPECT_TRUE(c.patternInnerLeft().empty());  // a missing array reads empty
  EXPECT_EQ(c.stampLens(), std::vector<std::string>{"S2"});

  // Lists that are not arrays read empty; ids that are not text are dropped.
  UsePsData d;
  // "P1" is a bare string where a list belongs, so nothing is taken from it. In [1, "P2", null,
  // {}] just the one text entry survives.
  d.fromObject(Json::parse(R"({"patterns": {"patternInnerLeft": "P1", "patternInnerRight": [1, "P2", null, {}]},
                               "stamps": {"stampLens": [true, "S"]}})"));
  EXPECT_TRUE(d.patternInnerLeft().empty());
  EXPECT_EQ(d.patternInnerRight(), std::vector<std::string>{"P2"});
  EXPECT_EQ(d.stampLens(), std::vector<std::string>{"S"});
  // A value that is not an object changes nothing, so P2 from the call before is still there.
  d.fromObject(Json("not an object"));
  EXPECT_EQ(d.patternInnerRight(), std::vector<std::string>{"P2"});

  // The joined text form.
  UsePsData e;
  e.addCollaborationPattern("inner_left", "A");
  e.addCollaborationPattern("inner_left", "B");
  const Json text = Json::parse(e.toJson());
  // This form is flat, with no "patterns" or "stamps" level, and a list becomes one text joined by
  // commas.
  EXPECT_EQ(text["patternInnerLeft"], "A,B");
  EXPECT_EQ(text["stampLens"], "");
  EXPECT_EQ(text.size(), 6u);
  UsePsData f;
  f.fromJson(e.toJson());
  // Reading splits the text at the commas and keeps the order, so "A,B" gives two ids again. An
  // empty list has to come back empty, not with one blank id.
  EXPECT_EQ(f.patternInnerLeft(), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(f.stampLens().empty());
}

}  // namespace
}  // namespace vesk::testing
