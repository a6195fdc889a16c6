// The collaboration model on the real embedded service: rules, set lists, pattern records
// with their thumbnails and full images, and copyright images, with their alerts.
#include "CollaborationFixture.h"

#include "app/datas/custom/collaboration/PatternData.h"
#include "app/datas/custom/collaboration/StampData.h"
#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/display/Loading.h"
#include "app/events/VeskEvent.h"

namespace vesk::testing {
namespace {

using events::VeskEvent;

class CollaborationModelTest : public CollaborationFixture {};

TEST_F(CollaborationModelTest, RulesAreAskedOncePerModeAndAFailedAnswerRetries) {
  int calls = 0;
  auto count = [&calls] { ++calls; };
  collaboration_->loadPatternStampValidation(count, "temple");
  run(0.2);
  // No run follows this call, yet the count is 2: once the rules are there, the callback runs
  // inside the call. The log still shows a single request.
  collaboration_->loadPatternStampValidation(count, "temple");
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(logCount("getPatternStampValidations()"), 1);
  EXPECT_EQ(logCount("getSunglassesPatternStampValidations()"), 0);
  // Each mode keeps its own rules, so the first lens call has to ask the service even though the
  // eyeglass rules are loaded.
  collaboration_->loadPatternStampValidation(count, "sunglass");
  run(0.2);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(logCount("getSunglassesPatternStampValidations()"), 1);
  EXPECT_EQ(collaboration_->getPatternStampValidationById("12", "sunglass")["userControlType"], "03");
  // Ids compare with their type: the number 1 is not the rule "1".
  EXPECT_FALSE(collaboration_->getPatternStampValidationById("1", "temple").is_null());
  EXPECT_TRUE(collaboration_->getPatternStampValidationById(1, "temple").is_null());

  // A model of its own, whose first answer is a success without a list.
  auto fresh = std::make_shared<CollaborationModel>();
  // The shared model already holds the eyeglass rules and would answer without a request, so the
  // failing path needs a model that has none.
  int freshCalls = 0;
  // Keeps the first service alive while another one answers, so that it can be put back for the
  // retry.
  auto good = service_;
  useService(otherService([](Json& sets) { sets["validations"] = nullptr; }));
  fresh->loadPatternStampValidation([&freshCalls] { ++freshCalls; }, "temple");
  run(0.3);
  // A failed load does not call back. The caller hears nothing until a retry succeeds, and only
  // the alert shows what happened.
  EXPECT_EQ(freshCalls, 0);
  ASSERT_TRUE(alertShowing());
  EXPECT_EQ(alertText(), VeskStr::getStringById("125") + "/" + VeskStr::getStringById("072"));
  EXPECT_EQ(display::VeskAlert::getInstance()->positiveLabelField()->text(), VeskStr::getStringById("131"));
  EXPECT_EQ(display::VeskAlert::getInstance()->negativeLabelField()->text(), VeskStr::getStringById("018"));
  // Still failing (a result code this time): the retry asks again and offers the retry again.
  useService(good);
  // The fault has to be set before the button is pressed, as pressYes() sends the request and also
  // runs long enough for its answer.
  service_->faults().setCode("getPatternStampValidations", 9);
  pressYes();
  EXPECT_EQ(freshCalls, 0);
  ASSERT_TRUE(alertShowing());
  // The service recovers: one retry, one callback.
  service_->faults().clearFault("getPatternStampValidations");
  pressYes();
  run(1);
  // Three requests were made, but the waiting callback is called just once, by the one that
  // succeeded.
  EXPECT_EQ(freshCalls, 1);
  EXPECT_FALSE(alertShowing());
  EXPECT_EQ(fresh->validations("temple").size(), 4u);
}

TEST_F(CollaborationModelTest, SetListsKeepEverySetInServiceOrderWithItsWindow) {
  EXPECT_FALSE(collaboration_->hasPsGroupDataById("10000001"));
  Json reply;
  // Keeps the raw reply so that the list can be compared with what the service sent, whatever
  // number of sets the data holds.
  collaboration_->loadPgGroupList([&reply](const Json& r) { reply = r; });
  EXPECT_TRUE(collaboration_->psGroupDataList().empty());  // a new empty list until the answer
  run(0.2);
  const auto& list = collaboration_->psGroupDataList();
  // Sets outside their sales window are in the list as well: 10000003 can be found by its id but
  // is not enabled.
  ASSERT_EQ(list.size(), reply["psGroups"].size());
  ASSERT_GE(list.size(), 4u);
  EXPECT_EQ(list[0]->psGroupId(), "00000000");
  EXPECT_EQ(list[1]->psGroupId(), "10000001");
  EXPECT_TRUE(collaboration_->hasPsGroupDataById("10000002"));
  EXPECT_TRUE(set("10000002")->enabled());
  EXPECT_EQ(set("10000002")->price(), 540u);
  EXPECT_FALSE(set("10000003")->enabled());  // its window has closed
  EXPECT_TRUE(set("00000000")->enabled());   // ends in 2999
  EXPECT_FALSE(collaboration_->hasPsGroupDataById("20000001"));

  // Holding the old record keeps it alive, so its address cannot be used again and the pointer
  // comparison at the end is meaningful.
  auto before = set("10000001");
  // A null callback is accepted. The lens list replaces the eyeglass list instead of joining it,
  // so 10000001 can no longer be found.
  collaboration_->loadPgGroupListForSunglass(nullptr);
  run(0.2);
  ASSERT_TRUE(collaboration_->hasPsGroupDataById("20000002"));
  EXPECT_FALSE(collaboration_->hasPsGroupDataById("10000001"));
  EXPECT_FALSE(set("20000002")->stampLayerEnabled());
  EXPECT_FALSE(set("20000002")->shareEnabled());
  EXPECT_FALSE(set("20000001")->stampRefrectEnabled());
  collaboration_->loadPgGroupList(nullptr);
  run(0.2);
  EXPECT_NE(set("10000001"), before);  // new records on each load
}

TEST_F(CollaborationModelTest, PatternsComeNewestFirstWithThumbnailsAndTheirRules) {
  loadEyeglassSets();
  // count() returns a pointer to a running total, so the later checks add up: 1, 2 and 3 for the
  // three loads in this test.
  int* thumbs = count(*collaboration_, VeskEvent::COLLABORATION_PATTERN_THUMBS_LOAD_COMPLETE);
  auto flower = set("10000001");
  flower->loadPatterns();
  run(1);
  EXPECT_EQ(*thumbs, 1);
  ASSERT_EQ(flower->getPatternLnegth(), 3);
  EXPECT_EQ(flower->getPatternAt(0)->patternId(), "P0003");
  EXPECT_EQ(flower->getPatternAt(1)->patternId(), "P0002");
  EXPECT_EQ(flower->getPatternAt(2)->patternId(), "P0001");
  // Index -1 stands for the first record, while an index past the end gives null. In the empty set
  // further down -1 gives null too.
  EXPECT_EQ(flower->getPatternAt(-1), flower->getPatternAt(0));
  EXPECT_FALSE(flower->getPatternAt(3));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(flower->getPatternAt(i)->iconBitmapData());
  EXPECT_EQ(flower->getPatternAt(2)->minDeg(), -30);
  EXPECT_EQ(flower->getPatternAt(1)->userControlType(), "01");
  // The list brings thumbnails only; the full images wait for a load() on the pattern itself.
  EXPECT_FALSE(flower->getPatternAt(0)->loaded());

  // A set without patterns: an empty list and the event.
  set("10000017")->loadPatterns();
  run(0.5);
  // The event is fired even with nothing to load, because a screen that waits for it would
  // otherwise never go on.
  EXPECT_EQ(*thumbs, 2);
  EXPECT_EQ(set("10000017")->getPatternLnegth(), 0);
  EXPECT_FALSE(set("10000017")->getPatternAt(-1));

  // A reply without its list: the system-error alert, no patterns, and the event.
  service_->faults().setCode("getPatterns", 9);
  set("10000002")->loadPatterns();
  run(0.5);
  EXPECT_EQ(*thumbs, 3);
  EXPECT_EQ(set("10000002")->getPatternLnegth(), 0);
  EXPECT_EQ(alertText(), VeskStr::getStringById("125") + "/" + VeskStr::getStringById("134"));
  pressSingle();
  service_->faults().clearFault("getPatterns");

  // Called on the model, it empties the lists of the sets: flower goes from three records to none,
  // while the set itself stays usable.
  collaboration_->unloadPatterns();
  EXPECT_EQ(flower->getPatternLnegth(), 0);
}

TEST_F(CollaborationModelTest, AMissingThumbnailOffersAReloadOfTheWholeList) {
  loadEyeglassSets();
  int* thumbs = count(*collaboration_, VeskEvent::COLLABORATION_PATTERN_THUMBS_LOAD_COMPLETE);
  auto broken = set("10000012");
  broken->loadPatterns();
  run(1);
  // One record without a thumbnail holds back the whole list. No event is sent while the alert
  // waits for an answer, so the screen does not take the empty list as final.
  EXPECT_EQ(*thumbs, 0);
  EXPECT_EQ(broken->getPatternLnegth(), 0);
  ASSERT_TRUE(alertShowing());
  EXPECT_EQ(alertText(), VeskStr::getStringById("059") + "/" + VeskStr::getStringById("132"));
  EXPECT_EQ(display::VeskAlert::getInstance()->positiveLabelField()->text(), VeskStr::getStringById("131"));
  EXPECT_EQ(display::VeskAlert::getInstance()->negativeLabelField()->text(), VeskStr::getStringById("018"));
  // The log runs from the start of the test, so the count before the press serves as the base for
  // the checks that follow.
  const int asked = logCount("getPatterns()");
  pressYes();
  EXPECT_EQ(logCount("getPatterns()"), asked + 1);
  // The thumbnail is still absent, so the retry ends in the same alert.
  EXPECT_TRUE(alertShowing());
  // Cancel: the waiting screen hears the event, the set stays as it was, the caller is told.
  pressNo();
  EXPECT_FALSE(alertShowing());
  EXPECT_EQ(*thumbs, 1);
  EXPECT_EQ(broken->getPatternLnegth(), 0);
  // The callback given to loadPatterns() is called on cancel, in addition to the event. The final
  // count of asked + 2 is made up of the one retry and this second load; pressing cancel asks for
  // nothing.
  int cancels = 0;
  broken->loadPatterns([&cancels] { ++cancels; });
  run(1);
  pressNo();
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(*thumbs, 2);
  EXPECT_EQ(logCount("getPatterns()"), asked + 2);
}

TEST_F(CollaborationModelTest, ARecordWithAnUnknownRuleIsLeftOutAndTheOthersArrive) {
  loadEyeglassSets();
  int* thumbs = count(*collaboration_, VeskEvent::COLLABORATION_PATTERN_THUMBS_LOAD_COMPLETE);
  auto mixed = set("10000011");
  mixed->loadPatterns();
  run(1);
  EXPECT_EQ(*thumbs, 1);
  // Of three records one is left: P0011 names rule "99", which does not exist, and P0012 holds the
  // number 1 where the rule's id is the string "1". Unlike a missing thumbnail, this drops the
  // single record and only writes to the log.
  ASSERT_EQ(mixed->getPatternLnegth(), 1);
  EXPECT_EQ(mixed->getPatternAt(0)->patternId(), "P0001");
  EXPECT_TRUE(logged("validationId >99 が見つかりませんでした。"));
  EXPECT_TRUE(logged("validationId >1 が見つかりませんでした。"));
}

TEST_F(CollaborationModelTest, FullImagesLoadUnderTheOverlayWithRetryAndCancel) {
  loadEyeglassSets();
  int* details = count(*collaboration_, VeskEvent::COLLABORATION_PATTERN_DETAIL_LOAD_COMPLETE);
  auto flower = set("10000001");
  flower->loadPatterns();
  run(1);
  auto pattern = flower->getPatternAt(0);
  int ok = 0, errors = 0;
  // The error callback is the first argument and the success callback the second. Both take no
  // arguments, so swapping them would compile.
  pattern->load([&errors] { ++errors; }, [&ok] { ++ok; });
  // The overlay is up before any frame has run, which blocks input from the moment of the request.
  EXPECT_TRUE(Vesk::model().isModalShowing());
  run(1.5);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(*details, 1);
  ASSERT_TRUE(pattern->loaded());
  EXPECT_GT(pattern->rightImageBitmapData()->width(), 0);
  EXPECT_TRUE(pattern->leftImageBitmapData());
  EXPECT_FALSE(Vesk::model().isModalShowing());
  EXPECT_DOUBLE_EQ(display::Loading::progress(), 1);
  // Already there: at once.
  pattern->load(nullptr, [&ok] { ++ok; });
  // Images already present make load() call back at once, without running the loop. The completion
  // event fires again as well, so a listener may hear it more than once for the same pattern.
  EXPECT_EQ(ok, 2);
  EXPECT_EQ(*details, 2);
  pattern->unload();
  EXPECT_FALSE(pattern->loaded());
  EXPECT_FALSE(pattern->rightImageBitmapData());

  auto later = set("10000013");
  later->loadPatterns();
  run(1);
  auto missing = later->getPatternAt(0);
  // The list itself arrives, because the thumbnail is there; the missing left image is noticed
  // only when the full images are loaded.
  ASSERT_TRUE(missing);
  // Cancel: the error callback, then the completion event; nothing loaded.
  missing->load([&errors] { ++errors; }, [&ok] { ++ok; });
  run(2);
  ASSERT_TRUE(alertShowing());
  EXPECT_EQ(alertText(), VeskStr::getStringById("059") + "/" + VeskStr::getStringById("132"));
  EXPECT_EQ(display::VeskAlert::getInstance()->positiveLabelField()->text(), VeskStr::getStringById("131"));
  EXPECT_EQ(display::VeskAlert::getInstance()->negativeLabelField()->text(), VeskStr::getStringById("018"));
  pressNo();
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(*details, 3);
  // The completion event is sent after a cancel too, so a listener has to ask loaded() to know
  // whether there are images.
  EXPECT_FALSE(missing->loaded());

  // Retry after the image has come: the first request's success callback runs.
  int firstOk = 0;
  // A counter of its own shows which request is answered. ok stays at 2 to the end, so the success
  // callback of the cancelled request is not brought back by a later success.
  missing->load(nullptr, [&firstOk] { ++firstOk; });
  run(2);
  ASSERT_TRUE(alertShowing());
  // Written while the alert is open, so the retry started by the next line finds the file.
  writePng(images_ / "pattern_later_left.png", 40, 20);
  pressYes();
  run(2);
  EXPECT_EQ(firstOk, 1);
  EXPECT_EQ(*details, 4);
  EXPECT_TRUE(missing->loaded());
  EXPECT_EQ(ok, 2);
}

TEST_F(CollaborationModelTest, LensPatternsListThroughTheirOwnListWithTheSunglassRules) {
  // The mode has to be lens before the load, because it decides which list call and which rules
  // the patterns use.
  custom_->setMode("sunglass");
  bool rules = false;
  collaboration_->loadPatternStampValidation([&rules] { rules = true; }, "sunglass");
  run(0.3);
  ASSERT_TRUE(rules);
  int* thumbs = count(*collaboration_, VeskEvent::COLLABORATION_PATTERN_THUMBS_LOAD_COMPLETE);
  // Built by hand from two fields and not part of any loaded list, which shows that loadPatterns()
  // needs no more than the set's id and its pattern ids.
  auto lensSet = std::make_shared<datas::custom::collaboration::PsGroupData>(
      Json{{"psGroupId", "29999999"}, {"patternIds", Json::array({"SP0001", "SP0002"})}});
  lensSet->loadPatterns();
  run(1);
  EXPECT_EQ(*thumbs, 1) << "the entry is never left waiting";
  // The eyeglass call must not be used at all. Asking it for lens ids would leave the records
  // without an answer that fits them.
  EXPECT_EQ(logCount("getPatterns()"), 0);
  ASSERT_EQ(lensSet->getPatternLnegth(), 2);
  EXPECT_EQ(lensSet->getPatternAt(0)->patternId(), "SP0002");
  // "03" and "00" come from the lens rules, which shows that the lookup went to the rules of the
  // current mode.
  EXPECT_EQ(lensSet->getPatternAt(0)->userControlType(), "03");
  EXPECT_EQ(lensSet->getPatternAt(1)->userControlType(), "00");
  EXPECT_FALSE(alertShowing());
}

TEST_F(CollaborationModelTest, LensStampsComeWithTheSunglassRulesAndTheirDefaults) {
  custom_->setMode("sunglass");
  bool rules = false;
  collaboration_->loadPatternStampValidation([&rules] { rules = true; }, "sunglass");
  collaboration_->loadPgGroupListForSunglass(nullptr);
  // One run serves both requests, rules and sets; the stamps are loaded only after both have
  // arrived.
  run(0.3);
  ASSERT_TRUE(rules);
  int* thumbs = count(*collaboration_, VeskEvent::COLLABORATION_STAMP_THUMBS_LOAD_COMPLETE);
  auto stars = set("20000001");
  stars->loadStamps();
  run(1);
  EXPECT_EQ(*thumbs, 1);
  ASSERT_EQ(stars->getStampLnegth(), 3);
  // Same index rule as for patterns: -1 gives the first record, here the newest stamp.
  EXPECT_EQ(stars->getStampAt(-1)->stampId(), "S0003");
  EXPECT_EQ(stars->getStampAt(1)->stampId(), "S0002");
  EXPECT_EQ(stars->getStampAt(2)->stampId(), "S0001");
  EXPECT_EQ(stars->getStampAt(0)->userControlType(), "03");
  EXPECT_EQ(stars->getStampAt(0)->maxScale(), 1.5);
  auto hearts = set("20000002");
  hearts->loadStamps();
  run(1);
  ASSERT_EQ(hearts->getStampLnegth(), 2);
  // S0004's rule has no values: the stamp's own bounds.
  const auto bare = hearts->getStampAt(0)->stampId() == "S0004" ? hearts->getStampAt(0) : hearts->getStampAt(1);
  EXPECT_EQ(bare->minDeg(), 0);
  EXPECT_EQ(bare->maxDeg(), 360);
  EXPECT_EQ(bare->minScale(), 0.5);
  EXPECT_EQ(bare->maxScale(), 2);

  int* details = count(*collaboration_, VeskEvent::COLLABORATION_STAMP_DETAIL_LOAD_COMPLETE);
  int ok = 0;
  bare->load(nullptr, [&ok] { ++ok; });
  run(1.5);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(*details, 1);
  EXPECT_TRUE(bare->loaded());
  EXPECT_TRUE(bare->bitmapData());
  EXPECT_FALSE(Vesk::model().isModalShowing());
  // Drops the full image only; the stamp record stays in its set.
  bare->unload();
  EXPECT_FALSE(bare->bitmapData());

  // The chosen index, the lens flags and the lens layers of the model.
  int* index = count(*collaboration_, VeskEvent::COLLABORATION_PATTERN_SELECTED_INDEX);
  int* outside = count(*collaboration_, CollaborationModel::CHANGE_OUTSIDE_AREA);
  int* remove = count(*collaboration_, CollaborationModel::CHANGE_DELETE_AREA);
  int* cleared = count(*collaboration_, CollaborationModel::CLEAR);
  stars->setIndex(2);
  // The same value a second time must not fire again, which is why each of the counters below
  // stands at 1. The flags work the same way.
  stars->setIndex(2);
  collaboration_->setIsOutsideArea(true);
  collaboration_->setIsOutsideArea(true);
  collaboration_->setIsDeleteArea(true);
  EXPECT_EQ(*index, 1);
  EXPECT_EQ(*outside, 1);
  EXPECT_EQ(*remove, 1);
  // Gives clear() something to remove: a chosen set and a used stamp. The delete flag is also
  // still on from above.
  collaboration_->setTempPsGroupData(stars);
  collaboration_->usePsData()->addCollaborationStampForSunglass("S0003");
  collaboration_->clear();
  EXPECT_EQ(*cleared, 1);
  EXPECT_EQ(*remove, 1);  // reset without its event
  EXPECT_FALSE(collaboration_->isDeleteArea());
  EXPECT_FALSE(collaboration_->tempPsGroupData());
  EXPECT_FALSE(collaboration_->usePsData()->has());
  // clear() resets what the user has chosen but leaves the loaded list, so no new request is
  // needed afterwards.
  EXPECT_TRUE(collaboration_->hasPsGroupDataById("20000001"));  // the list stays
  EXPECT_EQ(collaboration_->tempBitmapData()->width(), 1558);
  EXPECT_EQ(collaboration_->tempBitmapData()->height(), 504);
  // Pointers are compared: the lens layer is made once and handed out again, so drawing on it is
  // seen by everyone who asks for it. The web view below follows the same rule.
  EXPECT_EQ(collaboration_->tempBitmapData(), collaboration_->tempBitmapData());
  ASSERT_TRUE(collaboration_->sunglassWebView());
  EXPECT_EQ(collaboration_->sunglassWebView(), collaboration_->sunglassWebView());
}

TEST_F(CollaborationModelTest, CopyrightImagesLoadOrAlertWithoutCallingBack) {
  loadEyeglassSets();
  int done = 0;
  auto callback = [&done] { ++done; };
  set("00000000")->loadCopyright(callback);
  EXPECT_EQ(done, 1);  // at once, nothing loaded
  EXPECT_FALSE(set("00000000")->copyrightBitmapData());
  EXPECT_FALSE(set("00000000")->getCopyrightMatrix("001"));

  set("10000016")->loadCopyright(callback);
  run(0.5);
  // The callback comes after the loop has run, and only then are the bitmap and its matrix
  // available.
  EXPECT_EQ(done, 2);
  ASSERT_TRUE(set("10000016")->copyrightBitmapData());
  EXPECT_EQ(set("10000016")->copyrightBitmapData()->width(), 500);
  EXPECT_TRUE(set("10000016")->getCopyrightMatrix("001"));

  // An empty link and a link to a missing file have to end alike: an alert, no image and no
  // matrix.
  for (const char* id : {"10000014", "10000015"}) {
    SCOPED_TRACE(id);
    // The overlay is opened here as a caller would do it, so the checks can show that a failed
    // load still takes progress to 1 and does not leave the overlay up.
    display::Loading::show();
    set(id)->loadCopyright(callback);
    run(1);
    // Still 2 from the successful loads above: on failure the callback is left out and the alert
    // takes its place.
    EXPECT_EQ(done, 2);
    ASSERT_TRUE(alertShowing());
    EXPECT_EQ(alertText(), VeskStr::getStringById("125") + "/" + VeskStr::getStringById("133"));
    EXPECT_DOUBLE_EQ(display::Loading::progress(), 1);
    EXPECT_FALSE(set(id)->copyrightBitmapData());
    EXPECT_FALSE(set(id)->getCopyrightMatrix("001"));
    // Closes the alert before the next id; left open, it would satisfy that round's check before
    // its own load had failed.
    pressSingle();
  }
  EXPECT_FALSE(Vesk::model().isModalShowing());
}

}  // namespace
}  // namespace vesk::testing
