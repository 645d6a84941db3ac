// The line syntax shared by every text data file: "//" comments, key=value lines, values split
// into fields at delimiter characters. Works in place on the caller's fixed buffers.
#pragma once
#include "data/filestream.h"

constexpr int LINE_BUFFER_SIZE = 512;  // a line keeps at most 511 characters

bool ReadLine(FileStream* fs, char* line);  // line: LINE_BUFFER_SIZE bytes
void StripComment(char* text);
void TrimBlanks(char* text);
void StripQuotes(char* text);
// Cuts the first token off `rest` at any character of `delims` (an empty set never matches).
// `token` must hold LINE_BUFFER_SIZE bytes. False when `rest` was empty after trimming.
bool SplitToken(char* rest, char* token, const char* delims);
// The same into a token buffer of `tokenSize` bytes (at most tokenSize - 1 characters).
bool SplitTokenTo(char* rest, char* token, int tokenSize, const char* delims);
// SplitToken for lists of fields: empty fields between delimiters ("800 x 600") are passed over.
bool SplitField(char* rest, char* token, const char* delims);

int CompareKeys(const char* a, const char* b);  // <0, 0 or >0, without regard to ASCII case
bool KeyIs(const char* key, const char* name);  // comparison without regard to ASCII case
// "true", "1", "on" -> true; "false", "0", "off" -> false; any other word leaves *value alone.
void ReadBool(const char* text, bool* value);
int ReadInt(const char* text);      // longest valid prefix; 0 without one
float ReadFloat(const char* text);  // longest valid prefix; 0 without one
// The longest valid prefix when there is one and it is a finite number; false otherwise, and
// *value is left alone.
bool ReadNumber(const char* text, float* value);
