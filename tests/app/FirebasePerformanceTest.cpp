#include "app/FirebasePerformance.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/system/Platform.h"
#include "services/ServiceHub.h"
#include "services/TraceService.h"
#include "support/RuntimeFixture.h"

namespace {

class FirebasePerformanceTest : public testsupport::RuntimeTest {
protected:
    void OnAndroid()
    {
        engine::AppInfo info = engine::platform().app();
        info.platform = engine::RuntimePlatform::Android;
        engine::platform().set_app(info);
    }
    services::TraceService& traces() { return *services::ServiceHub::Current().traces; }
};

TEST_F(FirebasePerformanceTest, UnknownNamesOnlyWarn)
{
    rt();
    FirebasePerformance::StopTrace("T");
    FirebasePerformance::PutAttribute("T", "k", "v");
    FirebasePerformance::CancelTrace("T");
    EXPECT_TRUE(logged("Trace 'T' does not exist."));
    EXPECT_EQ(rt().log().lines_of(engine::LogType::Warning).size(), 3u);
}

TEST_F(FirebasePerformanceTest, OffAndroidNothingIsMadeAndStopStillUnregisters)
{
    rt();
    FirebasePerformance::StartTrace("T");
    EXPECT_TRUE(logged("Firebase Performance Monitoring is only supported on Android."));
    EXPECT_TRUE(logged("Trace 'T' could not be started. Firebase Performance Monitoring may not be initialized."));
    EXPECT_TRUE(FirebasePerformance::IsRegistered("T"));
    FirebasePerformance::StopTrace("T");
    EXPECT_TRUE(logged("Trace 'T' could not be stopped. Firebase Performance Monitoring may not be initialized."));
    EXPECT_FALSE(FirebasePerformance::IsRegistered("T"));
    EXPECT_FALSE(traces().call_log().called("new_trace"));
}

TEST_F(FirebasePerformanceTest, OnAndroidOneTraceObjectPerRunningName)
{
    rt();
    OnAndroid();
    FirebasePerformance::StartTrace("T");
    FirebasePerformance::StartTrace("T");
    FirebasePerformance::PutAttribute("T", "k", "v");
    FirebasePerformance::IncrementMetric("T", "m", 2);
    FirebasePerformance::StopTrace("T");
    EXPECT_EQ(traces().call_log().names(),
              (std::vector<std::string>{"new_trace", "trace.start", "trace.start", "trace.put_attribute",
                                        "trace.increment_metric", "trace.stop"}));
    // A stopped name can start again with a new trace object.
    FirebasePerformance::StartTrace("T");
    EXPECT_EQ(traces().call_log().count("new_trace"), 2u);
}

TEST_F(FirebasePerformanceTest, ABrokenBridgeWarnsWithItsMessage)
{
    rt();
    OnAndroid();
    traces().set_bridge_failure("no activity");
    FirebasePerformance::StartTrace("T");
    EXPECT_TRUE(logged("Firebase Performance Monitoring is not available: no activity"));
    EXPECT_TRUE(logged("Trace 'T' could not be started. Firebase Performance Monitoring may not be initialized."));
}

}  // namespace
