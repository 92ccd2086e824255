package quillora.makereport;
import java.io.*;
import java.util.Vector;

public class NoteDataType
{
static final int CONST_NOTE_GENERAL= 1;

NoteDataType()
{
}
}
