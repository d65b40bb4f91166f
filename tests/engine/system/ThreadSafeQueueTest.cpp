/*
 * Checks that values pushed from several threads all arrive and that a stop request ends a waiting
 * pop.
 */
#include "engine/system/ThreadSafeQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace engine::test {

TEST(ThreadSafeQueueTest, ProducersAndAConsumerLoseNothing) {
    ThreadSafeQueue<int> queue;
    constexpr int kPerProducer = 1000;
    std::vector<std::thread> producers;
    for (int p = 0; p < 3; ++p) {
        producers.emplace_back([&queue, p] {
            for (int i = 0; i < kPerProducer; ++i) {
                // The producers cover 0..999, 1000..1999 and 2000..2999 without overlap, so the
                // expected sum is that of 0 to 2999, or 4498500.
                queue.push(p * kPerProducer + i);
            }
        });
    }
    long long sum = 0;
    std::jthread consumer([&](std::stop_token stop) {
        for (int got = 0; got < 3 * kPerProducer; ++got) {
            auto v = queue.wait_pop(stop);
            ASSERT_TRUE(v.has_value());
            sum += *v;
        }
    });
    for (auto& p : producers) {
        p.join();
    }
    // join() requests no stop, so the consumer ends by taking its 3000th value; only then may sum
    // be read.
    consumer.join();
    const long long n = 3 * kPerProducer;
    EXPECT_EQ(sum, n * (n - 1) / 2);
    EXPECT_TRUE(queue.empty());
}

TEST(ThreadSafeQueueTest, WaitPopReturnsEmptyOnStop) {
    ThreadSafeQueue<int> queue;
    std::stop_source source;
    std::thread waiter([&] { EXPECT_FALSE(queue.wait_pop(source.get_token()).has_value()); });
    // This may come before or after the waiter blocks; both orders must give an empty result.
    source.request_stop();
    waiter.join();
    queue.push(1);
    queue.push(2);
    EXPECT_EQ(queue.take_all(), (std::vector<int>{1, 2}));
}

}  // namespace engine::test
