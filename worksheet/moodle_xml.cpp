/*
 * Turns a finished quiz into the bytes of a Moodle XML file. One stream writer is passed down from
 * the document to its questions and their answers, and each helper closes what it opened, so the
 * elements stay nested. The writer escapes markup, so texts go in as they are.
 */
#include "worksheet/moodle_xml.h"

#include <QXmlStreamWriter>

namespace worksheet {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Moodle's texts sit in a <text> of their own; a format says how to show them.
void WriteText(QXmlStreamWriter& xml, const QString& element, const std::string& text,
               bool plain = true) {
    xml.writeStartElement(element);
    if (plain) xml.writeAttribute(QStringLiteral("format"), QStringLiteral("plain_text"));
    xml.writeTextElement(QStringLiteral("text"), Text(text));
    xml.writeEndElement();
}

// Moodle takes the category as a question of its own type and files the questions after it there,
// so it has to be written before them.
void WriteCategory(QXmlStreamWriter& xml, const std::string& category) {
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    WriteText(xml, QStringLiteral("category"), category, false);
    xml.writeEndElement();
}

void WriteAnswer(QXmlStreamWriter& xml, const QuizAnswer& answer) {
    xml.writeStartElement(QStringLiteral("answer"));
    xml.writeAttribute(QStringLiteral("fraction"), QString::number(answer.Percent));
    xml.writeTextElement(QStringLiteral("text"), Text(answer.Value));
    // A third is written as 0.33 with tolerance 0.005, so 0.325 to 0.335 match; a finite decimal
    // has tolerance 0.
    xml.writeTextElement(QStringLiteral("tolerance"), Text(answer.Tolerance));
    WriteText(xml, QStringLiteral("feedback"), answer.Feedback);
    xml.writeEndElement();
}

void WriteQuestion(QXmlStreamWriter& xml, const QuizQuestion& question) {
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("numerical"));
    WriteText(xml, QStringLiteral("name"), question.Name, false);
    WriteText(xml, QStringLiteral("questiontext"), question.Text);
    xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    // The order is kept: "*" comes last, and further up it would match before the answers after
    // it.
    for (const QuizAnswer& answer : question.Answers) WriteAnswer(xml, answer);
    xml.writeEndElement();
}

}  // namespace

QByteArray MoodleXml(const Quiz& quiz) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    WriteCategory(xml, quiz.Category);
    for (const QuizQuestion& question : quiz.Questions) WriteQuestion(xml, question);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

}  // namespace worksheet
