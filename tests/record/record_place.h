#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFileInfo>
#include <QTemporaryDir>

#include "record/places.h"

namespace record::test {

// A fresh XDG_DATA_HOME of the test's own, and the record file in it; the
// environment is put back afterwards.
class RecordPlace : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        saved = qgetenv("XDG_DATA_HOME");
        hadValue = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        path = RecordFilePath();
    }
    void TearDown() override {
        if (hadValue) {
            qputenv("XDG_DATA_HOME", saved);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
    }

    QString Folder() const { return QFileInfo(path).absolutePath(); }

    QTemporaryDir home;
    QString path;

private:
    QByteArray saved;
    bool hadValue = false;
};

}  // namespace record::test
