/*
 * Appends bytes to the buffer, ignoring null or empty input, and writes it out as one
 * length-prefixed archive chunk.
 */
#include "CMemoryBlock.h"

#include "MyDataStream.h"

void CMemoryBlock::Append(const char* text)
{
    if (text)
        m_bytes.append(text);
}

void CMemoryBlock::Append(const char* data, int len)
{
    if (data && len > 0)
        m_bytes.append(data, len);
}

void CMemoryBlock::WriteToT1BarcodeArchive(MyDataStream& ar) const
{
    ar << qint32(m_bytes.size());
    ar.Write(m_bytes.constData(), m_bytes.size());
}
