// The tests under node draw on the memory driver, and take node's
// command-line arguments (--gtest_filter, --gtest_shuffle).
Module.preRun = [function () { ENV.GRX20DRV = 'memory'; }];
