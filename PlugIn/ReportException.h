// The one place where commands and drawing or host operations report an
// exception that reached them: texts go to AutoCAD's command line, anything
// else to a message box.
#pragma once

// Call only from inside a catch block (catch (...)): rethrows the exception in
// flight and reports it under operationName. A ticpp::Exception, a
// std::string or a const char* prints "\n<title>: <operation> <text>\n";
// any other exception shows a message box with the operation name. Never
// throws.
void ReportException(const char* operationName);
